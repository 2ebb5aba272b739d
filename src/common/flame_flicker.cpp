#include "common/flame_flicker.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/render/light.h"

namespace cw::content {

CW_REGISTER_COMPONENT(FlameFlicker);

void FlameFlicker::LateUpdate() {
  age_ += Time::deltaTime();
  // A freshly lit wick catches in a quarter of a second.
  grown_ = std::min(1.0f, age_ / 0.25f);
  const float t = age_ + phase;
  const float stretch = 0.10f * std::sin(t * 9.1f) + 0.06f * std::sin(t * 23.7f + 1.3f);
  const float swayX = 3.5f * std::sin(t * 3.3f + 0.7f) + 1.5f * std::sin(t * 11.0f);
  const float swayZ = 3.0f * std::sin(t * 2.7f + 2.1f);
  // Upright in the world, whatever the wick's own turn.
  transform().SetRotation(glm::identity<Quat>());
  if (GameObject* b = body.get()) {
    const float g = 0.35f + 0.65f * grown_;
    b->transform().SetLocalScale(
        Vec3(g * (1.0f - 0.4f * stretch), g * (1.0f + stretch), g * (1.0f - 0.4f * stretch)));
    b->transform().SetLocalEulerAngles(Vec3(swayZ, 0.0f, swayX));
  }
  if (Light* l = light.get()) {
    l->intensity = baseIntensity * grown_ * (1.0f + 0.8f * stretch);
  }
}

}  // namespace cw::content
