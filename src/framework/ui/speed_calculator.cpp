/*
 * Moves a number toward its target by the chosen smoothing type, keeping the velocity between
 * steps for SmoothDamp.
 */
#include "framework/ui/speed_calculator.h"

#include "platform/base/mathf.h"
#include "platform/core/time.h"

namespace cw::qel {

int SpeedCalculator::CurrentValueInt() const {
  return RoundToInt(currentValue_);
}

void SpeedCalculator::Init(float target) {
  targetValue = target;
  Init();
}

void SpeedCalculator::Init() {
  currentValue_ = targetValue;
  // Clears leftover velocity so the next damped step starts from rest.
  currentVelocity_ = 0.0f;
}

void SpeedCalculator::Step() {
  Step(Time::deltaTime());
}

void SpeedCalculator::Step(float deltaTime) {
  currentValue_ = SmoothTowards(speedCalculatorType, currentValue_, targetValue, currentVelocity_,
                                smoothTime, speed, deltaTime);
  if (clamp) {
    // Clamping follows the move, so this step still used the unclamped target.
    targetValue = Clamp(targetValue, clampMin, clampMax);
    currentValue_ = Clamp(currentValue_, clampMin, clampMax);
  }
}

}  // namespace cw::qel
