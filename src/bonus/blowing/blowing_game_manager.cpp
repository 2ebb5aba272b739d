/*
 * Starts the game in its waiting state once the base class has accepted the start, and can load
 * the active scene again.
 */
#include "bonus/blowing/blowing_game_manager.h"

#include "bonus/blowing/blowing_game_waiting_to_tap_state.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"

namespace cw {

bool BlowingGameManager::StartRVGame() {
  if (!RVGameManagerBase::StartRVGame()) return false;
  if (!playerController || !tapTimingController) {
    Debug::LogError("BlowingGameManager: the scene lacks the character or the timing bar", this);
    // The base start has already succeeded, so the result stays true although no state is set.
    return true;
  }
  SetBehaviour<BlowingGame_WaitingToTapState>();
  return true;
}

void BlowingGameManager::Reload() {
  if (Scene* scene = SceneManager::GetActiveScene()) SceneManager::LoadScene(scene->name());
}

CW_REGISTER_COMPONENT(BlowingGameManager);

}  // namespace cw
