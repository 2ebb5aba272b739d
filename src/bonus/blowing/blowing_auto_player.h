#pragma once
// The blowing game's automatic player: taps to start, stops the timing bar over
// the candle it aims at (the farthest on even offers, the middle one on odd
// ones), watches the walk and collects.

#include "bonus/bonus_autoplay.h"
#include "platform/core/object.h"

namespace cw {

class BlowingAutoPlayer : public Component {
  CW_COMPONENT(BlowingAutoPlayer)

 public:
  BlowingAutoPlayer() = default;
  BlowingAutoPlayer(const BlowingAutoPlayer&) = default;

  // The candle (index in the row, nearest first) the player stops the bar on; -1 picks one.
  int aim = -1;
  bool done() const noexcept { return done_; }

 protected:
  void Start() override;

 private:
  Routine Play();
  Routine Tap();

  BonusPointer pointer_;
  bool done_ = false;
};

}  // namespace cw
