#pragma once
// The smoothing game's automatic player: drags the heat tool against the
// spinning candle and sweeps it up and down until the candle is smooth, then
// collects.

#include "bonus/bonus_autoplay.h"
#include "platform/core/object.h"

namespace cw {

class SmoothingAutoPlayer : public Component {
  CW_COMPONENT(SmoothingAutoPlayer)

 public:
  SmoothingAutoPlayer() = default;
  SmoothingAutoPlayer(const SmoothingAutoPlayer&) = default;

  bool done() const noexcept { return done_; }

 protected:
  void Start() override;

 private:
  Routine Play();

  BonusPointer pointer_;
  bool done_ = false;
};

}  // namespace cw
