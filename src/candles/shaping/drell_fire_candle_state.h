#pragma once
// Lighting: the candle stands up at the fire pose, the player picks a lighter and passes its
// flame over the wick.

#include "candles/shaping/drell_base_state.h"
#include "platform/core/routine.h"

namespace cw {

class LighterScript;
class LighterSelectionListener;

class Drell_FireCandleState : public DrellBaseState {
  CW_COMPONENT(Drell_FireCandleState)
 public:
  Drell_FireCandleState() = default;
  Drell_FireCandleState(const Drell_FireCandleState&) = default;

  void InitState() override;
  void OnEnter() override;
  void ConnectSignals() override;
  void DisconnectSignals() override;
  bool barShown() const noexcept { return barShown_; }

 protected:
  void Update() override;

 private:
  Routine Enter();
  void OnLighter(LighterScript* lighter);
  void OnLightingEnded();

  Ref<LighterSelectionListener> listener_;
  Ref<LighterScript> lighter_;
  bool barShown_ = false;
  bool leaving_ = false;
};

}  // namespace cw
