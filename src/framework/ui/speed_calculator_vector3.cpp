#include "framework/ui/speed_calculator_vector3.h"

#include "platform/core/time.h"

namespace cw {

void Qel_SpeedCalculatorVector3::Init(Vec3 target) {
  targetValue = target;
  Init();
}

void Qel_SpeedCalculatorVector3::Init() {
  currentValue_ = targetValue;
  currentVelocity_ = Vec3(0.0f);
}

void Qel_SpeedCalculatorVector3::Step() {
  Step(Time::deltaTime());
}

void Qel_SpeedCalculatorVector3::Step(float deltaTime) {
  currentValue_ = SmoothTowards(speedCalculatorType, currentValue_, targetValue,
                                currentVelocity_, smoothTime, speed, deltaTime);
}

}  // namespace cw
