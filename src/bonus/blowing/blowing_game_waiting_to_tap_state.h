#pragma once
// The first look over the row until the player taps; the timing bar comes two
// seconds later, while the camera flies to the character.

#include "bonus/blowing/blowing_game_base_state.h"

namespace cw {

class BlowingGame_WaitingToTapState : public BlowingGame_BaseState {
  CW_COMPONENT(BlowingGame_WaitingToTapState)

 public:
  BlowingGame_WaitingToTapState() = default;
  BlowingGame_WaitingToTapState(const BlowingGame_WaitingToTapState&) = default;

  void OnEnter() override;
  void OnExit() override;
  void ConnectSignals() override;
  void DisconnectSignals() override;
  void OnTap();

 private:
  bool tapped_ = false;
};

}  // namespace cw
