#pragma once
// The blowing game's automatic player: taps to start, stops the timing bar over
// the candle it aims at (the farthest on even offers, the middle one on odd
// ones), watches the walk and collects.

#include "bonus/bonus_auto_player.h"

namespace cw {

class BlowingAutoPlayer : public BonusAutoPlayer {
  CW_COMPONENT(BlowingAutoPlayer)

 public:
  BlowingAutoPlayer() = default;
  BlowingAutoPlayer(const BlowingAutoPlayer&) = default;

  // The candle (index in the row, nearest first) the player stops the bar on; -1 picks one.
  int aim = -1;

 private:
  Routine Play() override;
  Routine Tap();
};

}  // namespace cw
