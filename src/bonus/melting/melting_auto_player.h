#pragma once
// The melting game's automatic player: holds the torch on and sweeps it up and
// down the candle as it slumps, until the candle has melted, then collects.

#include "bonus/bonus_autoplay.h"
#include "platform/core/object.h"

namespace cw {

class MeltingGameManager;

class MeltingAutoPlayer : public Component {
  CW_COMPONENT(MeltingAutoPlayer)

 public:
  MeltingAutoPlayer() = default;
  MeltingAutoPlayer(const MeltingAutoPlayer&) = default;

  bool done() const noexcept { return done_; }

 protected:
  void Start() override;

 private:
  Routine Play();

  BonusPointer pointer_;
  bool done_ = false;
};

}  // namespace cw
