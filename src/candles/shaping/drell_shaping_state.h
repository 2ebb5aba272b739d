#pragma once
// Carving: the candle turns to the lathe, the chisel bar and the flush chisel come in, and the
// OK button (shown once a cut has been made) moves on to smoothing.

#include "candles/shaping/drell_base_state.h"
#include "platform/core/routine.h"

namespace cw {

class Drell_ShapingState : public DrellBaseState {
  CW_COMPONENT(Drell_ShapingState)
 public:
  Drell_ShapingState() = default;
  Drell_ShapingState(const Drell_ShapingState&) = default;

  void OnEnter() override;
  void OnExit() override;
  void ConnectSignals() override;
  void DisconnectSignals() override;
  // Whether carving has begun (the chisel may move).
  bool ready() const noexcept { return ready_; }

 protected:
  void Update() override;

 private:
  Routine Enter();
  void OnOk();
  bool ready_ = false;
  bool leaving_ = false;
};

// Shared by the carving and smoothing states: the target picture in the HUD.
void ShowReferencePhoto(DrellGameManager& manager);

}  // namespace cw
