#pragma once
// One slice of the lathe blank: the vertices that share (nearly) one x, and the radius they are
// cut down to. Cutting and smoothing change the radius; ApplyRingRadius moves the vertices.

#include <span>
#include <vector>

#include "platform/base/mathf.h"

namespace cw {

class Ring {
 public:
  Ring() = default;
  Ring(Vec3 centre, float radius) : centerPos(centre), radius_(radius < 0.0f ? 0.0f : radius) {}

  // The slice centre; (x, 0, 0) for the blank.
  Vec3 centerPos{0.0f};
  // The largest distance of its vertices from the centre (in the y-z plane).
  float heighestDistance = 0.0f;
  float velocity = 0.0f;  // kept with the ring, not used by the lathe

  float Radius() const noexcept { return radius_; }
  float GetRadius() const noexcept { return radius_; }
  // Never below 0.
  void SetRadius(float r) noexcept { radius_ = r < 0.0f ? 0.0f : r; }
  void DiminishRadius(float s) noexcept { SetRadius(radius_ - s); }

  const std::vector<int>& VerticesIndexes() const noexcept { return verticesIndexes_; }
  void AddVertexIndex(int index, Vec3 vertex);

  // Puts the ring's vertices at its radius. Without ignoreRadius, only vertices farther from
  // the centre than the radius move in, along their direction in the y-z plane (the x of a
  // vertex never changes). With ignoreRadius every vertex is scaled about the centre by
  // radius / previousRadius, so the cross-section keeps its shape and valleys are never pushed
  // outward.
  void ApplyRingRadius(std::span<Vec3> vertices, std::span<const Vec3> initialVertices,
                       bool ignoreRadius, float previousRadius) const;

 private:
  float radius_ = 0.0f;
  std::vector<int> verticesIndexes_;
};

// The y-z part of v, normalised; zero when shorter than 1e-5.
Vec3 RadialDirection(Vec3 v) noexcept;

}  // namespace cw
