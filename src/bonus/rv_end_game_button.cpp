/*
 * Leaves the bonus game early by looking up its manager on each click, so the button needs no
 * reference to it.
 */
#include "bonus/rv_end_game_button.h"

#include "bonus/rv_game_manager_base.h"
#include "platform/base/log.h"

namespace cw {

void RVEndGameButton::OnClick() {
  RVGameManagerBase* manager = FindObjectOfType<RVGameManagerBase>(true);
  if (manager == nullptr) {
    Debug::LogWarning("RVEndGameButton: no bonus game in this scene", this);
    return;
  }
  manager->ReturnToRegularGame();
}

CW_REGISTER_COMPONENT(RVEndGameButton);

}  // namespace cw
