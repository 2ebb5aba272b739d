#pragma once
// The automatic player of a hot-water level: it picks the requested colour, drags down until
// the candle splashes into the pot, bends the candle with horizontal strokes over its pads
// (stopping once a bend is close enough to finish by itself), and passes the lighter's flame
// over the wick.

#include "waxmold/pour_wax_auto_player.h"

namespace cw {

class HotWaterCandleBase;
struct BendDrive;

namespace hotwater {
class Player;
}

class HotWaterAutoPlayer : public PourWaxAutoPlayer {
  CW_COMPONENT(HotWaterAutoPlayer)

 public:
  HotWaterAutoPlayer() = default;
  HotWaterAutoPlayer(const HotWaterAutoPlayer&) = default;

 protected:
  Routine Play() override;

 private:
  Routine Dip(hotwater::Player& player);
  Routine Bend(hotwater::Player& player);
  Routine Stroke(HotWaterCandleBase& candle, const BendDrive& drive);
  Routine LightTheWick(hotwater::Player& player);
};

}  // namespace cw
