#pragma once
// A number that glides toward its target. The owner sets `targetValue` and calls
// Step once per frame.
//
//   qel::SpeedCalculator fill;
//   fill.speedCalculatorType = SpeedCalculatorType::Linear;
//   fill.targetValue = 1.0f;
//   fill.Step();                     // by this frame's deltaTime
//   image.fillAmount = fill.CurrentValue();

#include "framework/ui/speed_calculator_type.h"

namespace cw::qel {

class SpeedCalculator {
 public:
  SpeedCalculatorType speedCalculatorType = SpeedCalculatorType::SmoothDamp;
  float smoothTime = 0.5f;  // seconds
  float speed = 5.0f;       // units per second
  // When set, target and value are kept within [clampMin, clampMax] after each step.
  bool clamp = false;
  float clampMin = 0.0f;
  float clampMax = 1000.0f;
  float targetValue = 0.0f;

  float CurrentValue() const noexcept { return currentValue_; }
  // Rounded to the nearest integer, halves to even.
  int CurrentValueInt() const;
  float currentVelocity() const noexcept { return currentVelocity_; }

  // Target and value both become `target`, at rest.
  void Init(float target);
  // The value jumps to the target, at rest.
  void Init();

  // One frame of `deltaTime` seconds toward the target.
  void Step(float deltaTime);
  // One frame of Time::deltaTime().
  void Step();

 private:
  float currentValue_ = 0.0f;
  float currentVelocity_ = 0.0f;
};

}  // namespace cw::qel
