/*
 * Remembers the Light's intensity on waking and switches it off, then scales that intensity by the
 * curve on each update.
 */
#include "waxmold/enable_spotlight.h"

#include "platform/core/time.h"
#include "platform/render/light.h"

namespace cw {

void EnableSpotlight::Awake() {
  if (auto* light = GetComponent<Light>()) {
    startIntensity_ = light->intensity;
    light->SetEnabled(false);
  }
}

void EnableSpotlight::StartLight() {
  if (auto* light = GetComponent<Light>()) light->SetEnabled(true);
}

void EnableSpotlight::Update() {
  counter_ += Time::deltaTime();
  if (auto* light = GetComponent<Light>()) {
    // An empty curve gives the factor 1, so the light stays steady at startIntensity_.
    const float k = flickeringCurve.length() > 0 ? flickeringCurve.Evaluate(counter_) : 1.0f;
    light->intensity = startIntensity_ * k;
  }
}

CW_REGISTER_COMPONENT(EnableSpotlight);

}  // namespace cw
