#pragma once
// A flickering light switched on when a candle is lit: its intensity follows a curve of the
// time since it was created.

#include "platform/base/curve.h"
#include "platform/core/object.h"

namespace cw {

class EnableSpotlight : public Component {
  CW_COMPONENT(EnableSpotlight)
 public:
  AnimationCurve flickeringCurve;
  void StartLight();
  float startLightIntensity() const noexcept { return startIntensity_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  float counter_ = 0.0f;
  float startIntensity_ = 1.0f;
};

}  // namespace cw
