#pragma once
// The smoothing game's automatic player: drags the heat tool against the
// spinning candle and sweeps it up and down until the candle is smooth, then
// collects.

#include "bonus/bonus_auto_player.h"

namespace cw {

class SmoothingAutoPlayer : public BonusAutoPlayer {
  CW_COMPONENT(SmoothingAutoPlayer)

 public:
  SmoothingAutoPlayer() = default;
  SmoothingAutoPlayer(const SmoothingAutoPlayer&) = default;

 private:
  Routine Play() override;
};

}  // namespace cw
