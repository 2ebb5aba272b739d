/*
 * Starts the shaping flow at the choose-shape state and publishes the manager through the static
 * Instance; from there the states request their own successors with SetBehaviour.
 */
#include "candles/shaping/drell_game_manager.h"

#include "candles/shaping/drell_choose_shape_state.h"
#include "framework/input/input_manager.h"
#include "platform/core/time.h"

namespace cw {

CW_REGISTER_COMPONENT(DrellGameManager);

void DrellGameManager::Awake() {
  Instance = Ref<DrellGameManager>(*this);
}

void DrellGameManager::Start() {
  qel::input::InputManager::Instance();
  Application::SetTargetFrameRate(60);
  SetBehaviour<Drell_ChooseShapeState>(0.0f);
}

void DrellGameManager::OnDestroy() {
  BehaviourProcessor::OnDestroy();
  // Cleared only while it still points here, so destroying an older manager leaves a newer one's
  // registration in place.
  if (Instance.get() == this) Instance.reset();
}

std::string_view DrellGameManager::currentStateName() const {
  const auto* state = CurrentBehaviour();
  return state != nullptr ? state->ClassName() : std::string_view();
}

}  // namespace cw
