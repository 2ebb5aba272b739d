#include "framework/ui/speed_calculator.h"

#include "platform/base/mathf.h"
#include "platform/core/time.h"

namespace cw {

int Qel_SpeedCalculator::CurrentValueInt() const {
  return RoundToInt(currentValue_);
}

void Qel_SpeedCalculator::Init(float target) {
  targetValue = target;
  Init();
}

void Qel_SpeedCalculator::Init() {
  currentValue_ = targetValue;
  currentVelocity_ = 0.0f;
}

void Qel_SpeedCalculator::Step() {
  Step(Time::deltaTime());
}

void Qel_SpeedCalculator::Step(float deltaTime) {
  currentValue_ = SmoothTowards(speedCalculatorType, currentValue_, targetValue,
                                currentVelocity_, smoothTime, speed, deltaTime);
  if (clamp) {
    targetValue = Clamp(targetValue, clampMin, clampMax);
    currentValue_ = Clamp(currentValue_, clampMin, clampMax);
  }
}

}  // namespace cw
