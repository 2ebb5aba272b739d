#pragma once
// Something standing on a dip course: touching it costs star progress and knocks the
// candle back, once per touch however long the touch lasts.

#include "platform/core/object.h"

namespace cw {

class Collider;

class DipCandleObstacle : public Component {
  CW_COMPONENT(DipCandleObstacle)

 public:
  DipCandleObstacle() = default;
  DipCandleObstacle(const DipCandleObstacle&) = default;

  float decreaseStarBarValue = 10.0f;
  float hitValue = 1.0f;     // how far back the candle is knocked (world units)
  float hitDuration = 0.2f;  // seconds

  // Called every frame with whether the candle touches it; true on the frame a new touch
  // begins (the only frame that costs anything).
  bool Touch(bool touching);
  bool touching() const noexcept { return touching_; }
  Collider* collider() const;

 private:
  bool touching_ = false;
};

}  // namespace cw
