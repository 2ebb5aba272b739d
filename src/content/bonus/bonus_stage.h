#pragma once
// What the bonus scenes share on stage: the warm room (sky, camera, lights), a
// table top, confetti over the scene and the shapes of a candle on a lathe.

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/mathf.h"
#include "platform/core/object.h"

namespace cw {
class Camera;
class Mesh;
}  // namespace cw

namespace cw::content {

// Sky, lights, the main camera at `eye` looking at `target`, and a table top at y = 0.
Camera& BuildBonusRoom(Vec3 eye, Vec3 target, float fieldOfView = 50.0f);
// Confetti above `at`, inactive until played.
GameObject& BuildBonusConfetti(Vec3 at);
// A candle-like surface of revolution from `profile` ((radius, y) points bottom to top),
// `segments` around, its radius at each angle and height scaled by `scale` (nullptr: 1).
std::shared_ptr<Mesh> CandleShape(const std::vector<Vec2>& profile, int segments,
                                  const std::function<float(float theta, float y)>& scale);

}  // namespace cw::content
