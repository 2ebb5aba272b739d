#pragma once
// Smoothing: the torch comes in and melts high spots; its OK button (shown on the first touch)
// moves on to lighting.

#include "candles/shaping/drell_base_state.h"
#include "platform/core/routine.h"

namespace cw {

class Drell_Smoothness : public DrellBaseState {
  CW_COMPONENT(Drell_Smoothness)
 public:
  Drell_Smoothness() = default;
  Drell_Smoothness(const Drell_Smoothness&) = default;

  void OnEnter() override;
  void OnExit() override;
  void ConnectSignals() override;
  void DisconnectSignals() override;
  bool ready() const noexcept { return ready_; }

 protected:
  void Update() override;

 private:
  Routine Enter();
  void OnOk();
  bool ready_ = false;
  bool leaving_ = false;
};

}  // namespace cw
