#pragma once
// The automatic player of a pop-it level: it picks a shape on the shape bar, pours, places the
// wick and decorates as on a wax-mold level, then runs the pointer over every bubble left (the
// complete button is its fallback when a bubble will not pop) and lights the candle.

#include "waxmold/pour_wax_auto_player.h"

namespace cw {

class PopItPlayer;

class PopitAutoPlayer : public PourWaxAutoPlayer {
  CW_COMPONENT(PopitAutoPlayer)

 public:
  PopitAutoPlayer() = default;
  PopitAutoPlayer(const PopitAutoPlayer&) = default;

  // The shape it picks (by default the level's place in the pop-it list, so one after another).
  int shape = -1;

 protected:
  Routine Play() override;

 private:
  Routine PopBubbles(PopItPlayer& player);
};

}  // namespace cw
