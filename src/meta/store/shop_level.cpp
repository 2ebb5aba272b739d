/*
 * Asks afresh on each call, so reports follow the session's level as it changes.
 */
#include "meta/store/shop_level.h"

#include "meta/meta_session.h"
#include "services/progress/player_progress.h"

namespace cw {

int ShopLevelNumber() {
  if (const MetaSession* session = MetaSession::Get()) return session->RunningLevel();
  return PlayerProgress::Level();
}

}  // namespace cw
