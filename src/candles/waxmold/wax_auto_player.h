#pragma once
// The automatic player of a wax-mold level: it picks the level's mold, declines the sand offer,
// holds to press, then pours, places the wicks, decorates, confirms the stand and lights the
// candle with the poured-wax hands.

#include "waxmold/pour_wax_auto_player.h"

namespace cw {

class WaxAutoPlayer : public PourWaxAutoPlayer {
  CW_COMPONENT(WaxAutoPlayer)
 public:
  WaxAutoPlayer() = default;
  WaxAutoPlayer(const WaxAutoPlayer&) = default;

 protected:
  Routine Play() override;

 private:
  Routine ChooseMold();
  // Taps on a mold before another one of the bar is taken.
  static constexpr int kTapsPerMold = 3;
  Routine PressMold(PourWaxBase& player);
};

}  // namespace cw
