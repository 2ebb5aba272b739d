#pragma once
// The burner's flame: on while the finger is held; every candle whose wick it reaches lights
// up in the next colour of the level's gradient.

#include <vector>

#include "platform/base/curve.h"
#include "platform/core/object.h"

namespace cw {

class RunnerCandleCotrol;

class RunnerCandleLightningControl : public Component {
  CW_COMPONENT(RunnerCandleLightningControl)

 public:
  RunnerCandleLightningControl() = default;
  RunnerCandleLightningControl(const RunnerCandleLightningControl&) = default;

  bool Play = true;
  Ref<GameObject> firePos;
  Ref<GameObject> fireEffect;
  float radius = 0.3f;
  std::vector<Color> GradientColor;
  float gradientTimer = 0.0f;
  float factorGradient = 1.0f;
  // How far along the gradient each lit candle moves the colour (back and forth).
  float colorStep = 0.12f;
  // The candles it can light (the course's, set when the course is built).
  std::vector<Ref<RunnerCandleCotrol>> candles;
  // Called for every candle it lights, at the moment it lights.
  std::function<void(RunnerCandleCotrol&)> onLit;

  void GradientInit();
  // The colour for the next candle; the timer walks the gradient back and forth by colorStep.
  Color NextColor();
  const Gradient& gradient() const noexcept { return gradient_; }

 protected:
  void Start() override { GradientInit(); }
  void Update() override;

 private:
  void SetFlame(bool on);
  Gradient gradient_;
  bool flameOn_ = false;
};

}  // namespace cw
