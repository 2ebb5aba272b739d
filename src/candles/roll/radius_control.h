#pragma once
// The rolled candle's radius: it grows by one sheet thickness per full turn of rolled wax
// (an Archimedean spiral, B = thickness / 360 per degree).

#include "candles/roll/base_control_roll_candle.h"

namespace cw {

class RadiusControl : public BaseControlRollCandle<float, float> {
  CW_COMPONENT(RadiusControl)

 public:
  RadiusControl() = default;
  RadiusControl(const RadiusControl&) = default;

  float Thickness = 0.2f;
  float A = 0.0f;  // start radius
  float B = 0.0f;  // radius per degree
  float R = 0.0f;  // current radius
  float PrevAngle = 0.0f;

  float GetValue() const override { return R; }
  // The total spin (degrees) reached: the radius grows by B per degree since the last call.
  float UpdateValue(float angle) override;
  void SetThickness(float thickness);

 protected:
  void Awake() override;
};

}  // namespace cw
