/*
 * Implements box tests and growth on a centre and half-size form. Queries first rebuild the min
 * and max corners, and both Encapsulate overloads pass new corners through SetMinMax, which
 * derives centre and extents again. The corner comparisons rely on extents never being negative,
 * so the setters take absolute values, order the corners or clamp at zero.
 */
#include "platform/base/bounds.h"

#include <algorithm>
#include <cmath>

#include "platform/base/geometry.h"

namespace cw {

Bounds::Bounds(Vec3 c, Vec3 size) : center(c), extents(glm::abs(size) * 0.5f) {}

Bounds Bounds::FromMinMax(Vec3 min, Vec3 max) {
  Bounds b;
  b.SetMinMax(min, max);
  return b;
}

// The corners may be swapped on any axis: 4 and 1 become lo 1 and hi 4, giving centre 2.5 and
// extent 1.5.
void Bounds::SetMinMax(Vec3 min, Vec3 max) {
  const Vec3 lo = glm::min(min, max);
  const Vec3 hi = glm::max(min, max);
  center = (lo + hi) * 0.5f;
  extents = (hi - lo) * 0.5f;
}

void Bounds::SetSize(Vec3 size) {
  extents = glm::abs(size) * 0.5f;
}

bool Bounds::Contains(Vec3 point) const noexcept {
  const Vec3 lo = min();
  const Vec3 hi = max();
  return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y &&
         point.z >= lo.z && point.z <= hi.z;
}

// A default box is a point at the origin, not an empty box, so growing one from it keeps the
// origin inside.
void Bounds::Encapsulate(Vec3 point) {
  SetMinMax(glm::min(min(), point), glm::max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
  SetMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

// A negative amount shrinks the box, at most to a point: extent 1 with amount -6 would be -2 and
// becomes 0.
void Bounds::Expand(float amount) {
  extents = glm::max(extents + Vec3(amount * 0.5f), Vec3(0.0f));
}

bool Bounds::Intersects(const Bounds& other) const noexcept {
  const Vec3 lo = min(), hi = max();
  const Vec3 olo = other.min(), ohi = other.max();
  return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z &&
         hi.z >= olo.z;
}

Vec3 Bounds::ClosestPoint(Vec3 point) const noexcept {
  return glm::clamp(point, min(), max());
}

float Bounds::SqrDistance(Vec3 point) const noexcept {
  const Vec3 d = point - ClosestPoint(point);
  return glm::dot(d, d);
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const noexcept {
  const Vec3 origin = ray.origin();
  const Vec3 dir = ray.direction();
  const Vec3 lo = min(), hi = max();
  // Starting at 0 rather than minus infinity drops hits behind the origin and yields 0 for a ray
  // that starts inside.
  float tNear = 0.0f;
  float tFar = kInfinity;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to this slab would divide by almost zero. It misses if it starts outside the
    // slab; otherwise the axis sets no limit.
    if (std::fabs(dir[axis]) < 1e-8f) {
      if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) {
        distance = 0.0f;
        return false;
      }
      continue;
    }
    float t0 = (lo[axis] - origin[axis]) / dir[axis];
    float t1 = (hi[axis] - origin[axis]) / dir[axis];
    // With a negative direction the ray meets the hi plane first, so the two distances are put in
    // entry, exit order.
    if (t0 > t1) std::swap(t0, t1);
    tNear = std::max(tNear, t0);
    tFar = std::min(tFar, t1);
    if (tNear > tFar) {
      distance = 0.0f;
      return false;
    }
  }
  distance = tNear;
  return true;
}

Bounds Bounds::Transformed(const Mat4& m) const noexcept {
  // Arvo's method: the new extents are the absolute linear part applied to the old ones.
  const Vec3 c = Vec3(m * Vec4(center, 1.0f));
  Vec3 e(0.0f);
  for (int row = 0; row < 3; ++row) {
    // glm matrices are indexed column first. Absolute values keep the extents positive: a quarter
    // turn about z takes (1, 2, 3) to (2, 1, 3).
    for (int col = 0; col < 3; ++col) e[row] += std::fabs(m[col][row]) * extents[col];
  }
  Bounds b;
  b.center = c;
  b.extents = e;
  return b;
}

bool BoundsEquals(const Bounds& x, const Bounds& y) {
  return VecEquals(x.center, y.center) && VecEquals(x.extents, y.extents);
}

}  // namespace cw
