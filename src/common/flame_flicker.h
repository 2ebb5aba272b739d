#pragma once
// Keeps a candle flame alive: the flame stands upright whatever its wick does,
// stretches and sways a little on a few slow waves, and its light breathes
// with it. Deterministic: the waves run on game time from a phase set when
// the flame is made.

#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace cw {
class Light;
}

namespace cw::content {

class FlameFlicker : public Component {
  CW_COMPONENT(FlameFlicker)

 public:
  Ref<GameObject> body;  // the teardrop, scaled and swayed
  Ref<Light> light;      // its warm light
  float baseIntensity = 1.0f;
  float phase = 0.0f;

  // 0..1: how far the flame has grown since it was lit.
  float grown() const noexcept { return grown_; }

 protected:
  void LateUpdate() override;

 private:
  float age_ = 0.0f;
  float grown_ = 0.0f;
};

}  // namespace cw::content
