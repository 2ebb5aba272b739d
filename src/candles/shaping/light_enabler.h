#pragma once
// Fades its light in to the intensity it started with, or out and off.

#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace cw {

class Light;

class LightEnabler : public Component {
  CW_COMPONENT(LightEnabler)
 public:
  LightEnabler() = default;
  LightEnabler(const LightEnabler&) = default;

  float startIntensity = 1.0f;
  Ref<Light> light;

  void Activate();
  void Deactivate();

 protected:
  void Awake() override;
};

}  // namespace cw
