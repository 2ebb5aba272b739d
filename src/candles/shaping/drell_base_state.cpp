/*
 * Copies the manager's references into the state, so derived states can reach the candle and tools
 * directly.
 */
#include "candles/shaping/drell_base_state.h"

#include "candles/shaping/drell_game_manager.h"
#include "platform/core/input.h"

namespace cw {

void DrellBaseState::InitState() {
  auto* manager = dynamic_cast<DrellGameManager*>(BehaviourProcessor());
  // Under another kind of processor the references stay as they were, so states test them before
  // use.
  if (manager == nullptr) return;
  drellGameManager = Ref<DrellGameManager>(*manager);
  DrellCandle = manager->candle;
  chiselCreator = manager->chiselCreator;
  torchController = manager->torchController;
}

bool DrellBaseState::SkipKeyPressed() {
#ifdef NDEBUG
  return false;
#else
  return Input::GetKeyDown(KeyCode::Q);
#endif
}

}  // namespace cw
