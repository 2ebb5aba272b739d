#pragma once
// Lights. Every draw is lit by up to two directional lights and the four point or spot lights
// that reach it most strongly (see RenderSystem); lights whose culling mask leaves out an
// object's layer do not light it.

#include <cstdint>

#include "platform/base/mathf.h"
#include "platform/core/object.h"

namespace cw {

enum class LightType { Directional, Point, Spot };

class Light : public Component {
  CW_COMPONENT(Light)
 public:
  LightType type = LightType::Point;
  Color color = Color::white();
  float intensity = 1.0f;
  // Point and spot lights fade to nothing at this distance.
  float range = 10.0f;
  // Full cone angle of a spot light, degrees.
  float spotAngle = 30.0f;
  std::uint32_t cullingMask = kEverythingMask;

  // Directional and spot lights shine along the object's +Z.
  Vec3 direction() const { return transform().forward(); }
};

}  // namespace cw
