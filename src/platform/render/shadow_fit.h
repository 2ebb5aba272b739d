#pragma once
// Fits the main directional light's shadow map to a camera pass: the map covers the part of
// the shadow receivers the camera sees (up to a distance), and reaches back towards the light
// far enough to hold every caster that can throw a shadow into it, also casters the camera
// itself does not see. Pure maths; the render system calls it, the tests check it.

#include <vector>

#include "platform/base/bounds.h"
#include "platform/render/render_backend.h"

namespace cw {

struct ShadowFitInput {
  Vec3 lightDirection{0.0f, -1.0f, 0.0f};  // where the light shines
  Mat4 cameraViewProjection{1.0f};
  float maxDistance = 30.0f;  // from the camera's near plane, world units
  int mapSize = 1024;
  Bounds receivers;  // what the camera sees of the receiving opaque draws
  bool anyReceiver = false;
};

// Fills out.lightViewProjection and out.texelWorldSize and keeps in `out.casters` the
// candidates whose boxes reach the map; false (casters emptied) when there is nothing to
// shadow.
bool FitShadow(const ShadowFitInput& in, std::vector<DrawItem>& candidates, PassShadow& out);

}  // namespace cw
