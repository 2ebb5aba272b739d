#pragma once
// The walk is over: the camera flies to the prize, confetti, won.

#include "bonus/blowing/blowing_game_base_state.h"
#include "platform/core/routine.h"

namespace cw {

class BlowingGame_BlowingEndedState : public BlowingGame_BaseState {
  CW_COMPONENT(BlowingGame_BlowingEndedState)

 public:
  BlowingGame_BlowingEndedState() = default;
  BlowingGame_BlowingEndedState(const BlowingGame_BlowingEndedState&) = default;

  void OnEnter() override;

 private:
  Routine ShowPrize();
};

}  // namespace cw
