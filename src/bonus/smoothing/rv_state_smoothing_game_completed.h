#pragma once
// The rest of the roughness melts away by itself, the candle lights, the tool
// leaves, and the game is won.

#include "bonus/smoothing/rv_state_base_state.h"

namespace cw {

class RVState_SmoothingGame_Completed : public RVState_BaseState {
  CW_COMPONENT(RVState_SmoothingGame_Completed)

 public:
  RVState_SmoothingGame_Completed() = default;
  RVState_SmoothingGame_Completed(const RVState_SmoothingGame_Completed&) = default;

  void OnEnter() override;

 protected:
  void Update() override;
};

}  // namespace cw
