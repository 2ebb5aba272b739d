#pragma once
// The carving game's automatic player: presses on the candle when a side is
// ready, holds until the side is carved through, lets go, and collects at the end.

#include "bonus/bonus_autoplay.h"
#include "platform/core/object.h"

namespace cw {

class CarvingAutoPlayer : public Component {
  CW_COMPONENT(CarvingAutoPlayer)

 public:
  CarvingAutoPlayer() = default;
  CarvingAutoPlayer(const CarvingAutoPlayer&) = default;

  bool done() const noexcept { return done_; }

 protected:
  void Start() override;

 private:
  Routine Play();

  BonusPointer pointer_;
  bool done_ = false;
};

}  // namespace cw
