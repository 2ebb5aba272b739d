#pragma once
// The melting game's automatic player: holds the torch on and sweeps it up and
// down the candle as it slumps, until the candle has melted, then collects.

#include "bonus/bonus_auto_player.h"

namespace cw {

class MeltingGameManager;

class MeltingAutoPlayer : public BonusAutoPlayer {
  CW_COMPONENT(MeltingAutoPlayer)

 public:
  MeltingAutoPlayer() = default;
  MeltingAutoPlayer(const MeltingAutoPlayer&) = default;

 private:
  Routine Play() override;
};

}  // namespace cw
