/*
 * Tracks the farthest vertex of a ring and brings its vertices to the current radius, either by
 * scaling the whole cross-section or by pulling in the outlying ones.
 */
#include "candles/shaping/ring.h"

#include <cmath>

namespace cw {

Vec3 RadialDirection(Vec3 v) noexcept {
  const Vec3 yz(0.0f, v.y, v.z);
  const float l = glm::length(yz);
  // A vertex on the axis has no direction; zero avoids the division and places it at the centre.
  return l < 1e-5f ? Vec3(0.0f) : yz / l;
}

void Ring::AddVertexIndex(int index, Vec3 vertex) {
  verticesIndexes_.push_back(index);
  const float d = glm::length(Vec2(vertex.y - centerPos.y, vertex.z - centerPos.z));
  if (d > heighestDistance) heighestDistance = d;
}

void Ring::ApplyRingRadius(std::span<Vec3> vertices, std::span<const Vec3> initialVertices,
                           bool ignoreRadius, float previousRadius) const {
  const std::size_t n = std::min(vertices.size(), initialVertices.size());
  if (ignoreRadius) {
    // Going from 0.4 to 0.3 scales by 0.75. A ring that had no radius collapses onto its centre.
    const float scale = previousRadius > 1e-6f ? radius_ / previousRadius : 0.0f;
    for (int i : verticesIndexes_) {
      if (i < 0 || static_cast<std::size_t>(i) >= n) continue;
      Vec3& v = vertices[static_cast<std::size_t>(i)];
      v.y = centerPos.y + (v.y - centerPos.y) * scale;
      v.z = centerPos.z + (v.z - centerPos.z) * scale;
    }
    return;
  }
  const float r2 = radius_ * radius_;
  for (int i : verticesIndexes_) {
    if (i < 0 || static_cast<std::size_t>(i) >= n) continue;
    Vec3& v = vertices[static_cast<std::size_t>(i)];
    const float dy = v.y - centerPos.y;
    const float dz = v.z - centerPos.z;
    // Squared lengths are compared, which spares a square root for vertices already inside.
    if (dy * dy + dz * dz <= r2) continue;
    const Vec3 initial = initialVertices[static_cast<std::size_t>(i)];
    // The initial position supplies the direction, since a vertex already cut to the centre has
    // none left.
    const Vec3 d = RadialDirection(initial - centerPos);
    v = Vec3(initial.x, centerPos.y + d.y * radius_, centerPos.z + d.z * radius_);
  }
}

}  // namespace cw
