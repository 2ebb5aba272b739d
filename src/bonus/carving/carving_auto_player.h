#pragma once
// The carving game's automatic player: presses on the candle when a side is
// ready, holds until the side is carved through, lets go, and collects at the end.

#include "bonus/bonus_auto_player.h"

namespace cw {

class CarvingAutoPlayer : public BonusAutoPlayer {
  CW_COMPONENT(CarvingAutoPlayer)

 public:
  CarvingAutoPlayer() = default;
  CarvingAutoPlayer(const CarvingAutoPlayer&) = default;

 private:
  Routine Play() override;
};

}  // namespace cw
