#pragma once
// The turntable comes in and spins up, the heat tool comes to its side.

#include "bonus/smoothing/rv_state_base_state.h"

namespace cw {

class RVState_SmoothingGame_WaitToStart : public RVState_BaseState {
  CW_COMPONENT(RVState_SmoothingGame_WaitToStart)

 public:
  RVState_SmoothingGame_WaitToStart() = default;
  RVState_SmoothingGame_WaitToStart(const RVState_SmoothingGame_WaitToStart&) = default;

  void OnEnter() override;

 protected:
  void Update() override;
};

}  // namespace cw
