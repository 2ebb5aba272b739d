/*
 * Launches the derived player's Play() as a routine when the component starts.
 */
#include "bonus/bonus_auto_player.h"

namespace cw {

void BonusAutoPlayer::Start() {
  StartRoutine(Play());
}

}  // namespace cw
