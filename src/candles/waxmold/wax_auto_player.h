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
  Routine PressMold(PourWaxBase& player);
};

}  // namespace cw
