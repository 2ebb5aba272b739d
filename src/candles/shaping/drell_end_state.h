#pragma once
// The end: the win is reported with full stars, the level counter moves on and the end card
// shows how closely the carving matched its target.

#include "candles/shaping/drell_base_state.h"

namespace cw {

class Drell_EndState : public DrellBaseState {
  CW_COMPONENT(Drell_EndState)
 public:
  Drell_EndState() = default;
  Drell_EndState(const Drell_EndState&) = default;

  void OnEnter() override;
  bool won() const noexcept { return won_; }

 private:
  void Finish();
  bool won_ = false;
};

// The placement name of the end state's interstitial.
std::string EndPlacementName(bool vipLevel);

}  // namespace cw
