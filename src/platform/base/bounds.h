#pragma once
// Axis-aligned bounding boxes: mesh bounds, renderer culling, collider broad phase.

#include "platform/base/mathf.h"

namespace cw {

class Ray;

// A box given by its centre and half size (extents). Extents are never negative.
struct Bounds {
  Vec3 center{0.0f};
  Vec3 extents{0.0f};

  constexpr Bounds() = default;
  // Centre and full size (not extents), so Bounds(c, {1, 2, 3}) is a 1 x 2 x 3 box.
  Bounds(Vec3 center, Vec3 size);

  static Bounds FromMinMax(Vec3 min, Vec3 max);

  Vec3 size() const noexcept { return extents * 2.0f; }
  Vec3 min() const noexcept { return center - extents; }
  Vec3 max() const noexcept { return center + extents; }
  void SetMinMax(Vec3 min, Vec3 max);
  void SetSize(Vec3 size);

  // Points on the surface count as inside.
  bool Contains(Vec3 point) const noexcept;
  // Grows the box so it holds the point (or the other box).
  void Encapsulate(Vec3 point);
  void Encapsulate(const Bounds& other);
  // Grows the size by `amount` on every axis (extents by half of it).
  void Expand(float amount);
  // True when the boxes overlap or touch.
  bool Intersects(const Bounds& other) const noexcept;
  // The point of the box nearest to `point` (the point itself when inside).
  Vec3 ClosestPoint(Vec3 point) const noexcept;
  // Squared distance from the point to the box; 0 inside.
  float SqrDistance(Vec3 point) const noexcept;
  // Ray test (slab method). True when the ray hits the box at a distance >= 0; `distance` is the
  // entry distance, 0 when the ray starts inside.
  bool IntersectRay(const Ray& ray, float& distance) const noexcept;
  bool IntersectRay(const Ray& ray) const noexcept {
    float unused = 0.0f;
    return IntersectRay(ray, unused);
  }
  // The axis-aligned box around this box after an affine transform (renderer culling of
  // world-space bounds from mesh-space bounds).
  Bounds Transformed(const Mat4& matrix) const noexcept;
};

// Approximate equality of centre and extents (VecEquals on both).
bool BoundsEquals(const Bounds& x, const Bounds& y);

}  // namespace cw
