#pragma once
// The timing bar swings until the player taps; then the character walks until
// the candle the bar picked is out.

#include "bonus/blowing/blowing_game_base_state.h"
#include "platform/core/ref.h"

namespace cw {

class TapTimingController;

class BlowingGame_TapTimingState : public BlowingGame_BaseState {
  CW_COMPONENT(BlowingGame_TapTimingState)

 public:
  BlowingGame_TapTimingState() = default;
  BlowingGame_TapTimingState(const BlowingGame_TapTimingState&) = default;

  void InitState() override;
  void OnExit() override;
  void ConnectSignals() override;
  void DisconnectSignals() override;
  void OnTap();

  bool canMove() const noexcept { return _canMove; }

 protected:
  void Update() override;

 private:
  Ref<TapTimingController> _tapTimingController;
  bool _canMove = false;
  bool ended_ = false;
};

}  // namespace cw
