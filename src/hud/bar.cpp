/*
 * Turns a value into a fill fraction of the maximum that InitTheBar stored.
 */
#include "hud/bar.h"

#include <algorithm>
#include <cmath>

namespace cw {

CW_REGISTER_COMPONENT(Bar);

void Bar::InitTheBar(float MaxValue, bool flip) {
  if (MaxValue > 0.0f) {
    data.MaxValueOfTime = MaxValue;
    data.flip = flip;
  }
  data.CurrentValue = 0.0f;
  if (FullBarImage) FullBarImage->fillAmount = 0.0f;
}

void Bar::SetCurrentTime(float t) {
  if (!std::isfinite(t)) t = 0.0f;
  const float max = data.MaxValueOfTime;
  // With a maximum of 100 and t = 30, flip gives 0.3 and no flip gives 0.7.
  data.CurrentValue = std::clamp((data.flip ? t : max - t) / max, 0.0f, 1.0f);
  if (FullBarImage) FullBarImage->fillAmount = data.CurrentValue;
}

}  // namespace cw
