#pragma once
// The candle's visible spin: it turns at the rolling rate of its speed and radius until it has
// caught up with the wax laid around it, never past it.

#include "candles/roll/base_control_roll_candle.h"

namespace cw {

class SpinControl : public BaseControlRollCandle<float, float> {
  CW_COMPONENT(SpinControl)

 public:
  SpinControl() = default;
  SpinControl(const SpinControl&) = default;

  float archLength = 0.0f;
  float currDestinationSpin = 0.0f;
  float lastStep = 0.0f;
  float currSpin = 0.0f;  // degrees turned so far

  float GetValue() const override { return currSpin; }
  // Adds the turn of an arc of archLength on a radius of `radius` (floored) to the target.
  float UpdateValue(float radius) override;
  // One frame of spin towards `desSpin` at linear speed `speed`; returns the spin reached.
  float Spin(float speed, float radius, float desSpin);

  static constexpr float kMinRadius = 0.01f;
};

}  // namespace cw
