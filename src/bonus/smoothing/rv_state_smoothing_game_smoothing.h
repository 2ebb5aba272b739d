#pragma once
// The player smooths: the surface near the tool flows smooth, drips fall from
// there; when enough of it is smooth the game moves on.

#include "bonus/smoothing/rv_state_base_state.h"

namespace cw {

class RVState_SmoothingGame_Smoothing : public RVState_BaseState {
  CW_COMPONENT(RVState_SmoothingGame_Smoothing)

 public:
  RVState_SmoothingGame_Smoothing() = default;
  RVState_SmoothingGame_Smoothing(const RVState_SmoothingGame_Smoothing&) = default;

  float particleTimer = 0.0f;

  void OnEnter() override;
  void OnExit() override;
  void SmoothSurfaceRadiusAndControlIt();
  // Drips owed for this frame at `rate` per second; the fraction is kept for the next frame.
  int TakeDrips(float deltaTime, float rate);

 protected:
  void Update() override;

 private:
  bool completed_ = false;
};

}  // namespace cw
