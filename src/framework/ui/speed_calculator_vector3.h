#pragma once
// A position (or any 3-D vector) that glides toward its target; the twin of
// qel::SpeedCalculator without clamping. Linear moves along the straight line.

#include "framework/ui/speed_calculator_type.h"
#include "platform/base/mathf.h"

namespace cw::qel {

class SpeedCalculatorVector3 {
 public:
  SpeedCalculatorType speedCalculatorType = SpeedCalculatorType::SmoothDamp;
  float smoothTime = 0.5f;
  float speed = 5.0f;
  Vec3 targetValue{0.0f};

  Vec3 CurrentValue() const noexcept { return currentValue_; }
  Vec3 currentVelocity() const noexcept { return currentVelocity_; }

  void Init(Vec3 target);
  void Init();

  void Step(float deltaTime);
  void Step();

 private:
  Vec3 currentValue_{0.0f};
  Vec3 currentVelocity_{0.0f};
};

}  // namespace cw::qel
