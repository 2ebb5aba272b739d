#pragma once
// A straight bar with a star at its end that pops up when the bar is full.

#include "hud/bar.h"

namespace cw {

class BarWithStarInTheEnd final : public Bar {
  CW_COMPONENT(BarWithStarInTheEnd)

 public:
  BarWithStarInTheEnd() = default;
  BarWithStarInTheEnd(const BarWithStarInTheEnd& other) : Bar(other) {}

  Ref<GameObject> star;

  void InitTheBar(float MaxValue, bool flip) override;
  void SetCurrentTime(float t) override;
  bool starShown() const noexcept { return starShown_; }

 protected:
  void Awake() override;

 private:
  bool starShown_ = false;
};

}  // namespace cw
