/*
 * Gives states their manager, by casting the behaviour processor, and the character through that
 * manager; either can come back null, so callers check first.
 */
#include "bonus/blowing/blowing_game_base_state.h"

#include "bonus/blowing/blowing_game_manager.h"
#include "bonus/blowing/player_controller.h"

namespace cw {

void BlowingGame_BaseState::InitState() {}

BlowingGameManager* BlowingGame_BaseState::blowingGameManager() const {
  return dynamic_cast<BlowingGameManager*>(BehaviourProcessor());
}

PlayerController* BlowingGame_BaseState::playerController() const {
  BlowingGameManager* gm = blowingGameManager();
  return gm != nullptr ? gm->playerController.get() : nullptr;
}

}  // namespace cw
