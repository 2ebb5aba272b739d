#pragma once
// Dipping: the pot carousel comes in and every tap on a pot adds one wax layer until the
// level's count is reached.

#include "candles/shaping/drell_base_state.h"
#include "hud/color_type.h"

namespace cw {

class Drell_DrippingState : public DrellBaseState {
  CW_COMPONENT(Drell_DrippingState)
 public:
  Drell_DrippingState() = default;
  Drell_DrippingState(const Drell_DrippingState&) = default;

  int targetLayerSize = 1;

  void OnEnter() override;
  void OnExit() override;
  void ConnectSignals() override;
  void DisconnectSignals() override;

 private:
  void OnLayer(ColorType type);
  bool leaving_ = false;
};

}  // namespace cw
