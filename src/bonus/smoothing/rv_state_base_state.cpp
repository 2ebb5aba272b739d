/*
 * Gives the smoothing states an empty InitState and a checked cast to their manager, null for
 * another processor type.
 */
#include "bonus/smoothing/rv_state_base_state.h"

#include "bonus/smoothing/rv_smoothing_game_manager.h"
#include "framework/state/behaviour_processor.h"

namespace cw {

void RVState_BaseState::InitState() {}

RV_SmoothingGameManager* RVState_BaseState::gameManager() const {
  return dynamic_cast<RV_SmoothingGameManager*>(BehaviourProcessor());
}

}  // namespace cw
