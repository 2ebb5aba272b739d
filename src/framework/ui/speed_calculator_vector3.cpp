/*
 * Glides a 3-D vector toward its target, carrying velocity from step to step.
 */
#include "framework/ui/speed_calculator_vector3.h"

#include "platform/core/time.h"

namespace cw::qel {

void SpeedCalculatorVector3::Init(Vec3 target) {
  targetValue = target;
  Init();
}

void SpeedCalculatorVector3::Init() {
  currentValue_ = targetValue;
  // Old velocity would otherwise push a damped value off the target it was just placed on.
  currentVelocity_ = Vec3(0.0f);
}

void SpeedCalculatorVector3::Step() {
  Step(Time::deltaTime());
}

void SpeedCalculatorVector3::Step(float deltaTime) {
  currentValue_ = SmoothTowards(speedCalculatorType, currentValue_, targetValue, currentVelocity_,
                                smoothTime, speed, deltaTime);
}

}  // namespace cw::qel
