#pragma once
// A coin over the course. The candle's body picks it up once, however many of its parts
// touch it.

#include "platform/core/object.h"

namespace cw {

class DipCandleCoinsHandler;

class DolphinCoin : public Component {
  CW_COMPONENT(DolphinCoin)

 public:
  DolphinCoin() = default;
  DolphinCoin(const DolphinCoin&) = default;

  int coinValue = 10;
  float radius = 0.25f;
  Ref<GameObject> effect;

  bool collected() const noexcept { return collected_; }
  // Credits the coin (the first time only) and removes it; false when already taken.
  bool Collect(DipCandleCoinsHandler& bank);

 protected:
  void Update() override;

 private:
  bool collected_ = false;
  float spin_ = 0.0f;
};

}  // namespace cw
