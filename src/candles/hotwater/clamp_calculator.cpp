/*
 * Filters one proposed weight in three steps: refuse movement away from the target, pull in when
 * near, then report whether it is done.
 */
#include "candles/hotwater/clamp_calculator.h"

#include <cmath>

namespace cw {

float ClampCalculator(float prevValue, float ClampTo, float value, float deltaTime, bool& equale) {
  float result = value;
  if (value < ClampTo) {
    result = value >= prevValue ? value : prevValue;
  } else if (value > ClampTo) {
    // A jump past the target falls back too: previous 50, target 60, proposed 65 gives 50 before
    // the pull.
    result = value <= prevValue ? value : prevValue;
  }
  const float distance = std::fabs(result - ClampTo);
  // For a target of 60 the pull acts at distances under 42, so from just above 18.
  if (ClampTo > 0.0f && distance / ClampTo < kBendPullShare) {
    const float step = kBendPullSpeed * deltaTime;
    if (distance <= step) {
      result = ClampTo;
    } else {
      result += result < ClampTo ? step : -step;
    }
  }
  equale = std::fabs(result - ClampTo) < kBendDoneDistance;
  return result;
}

}  // namespace cw
