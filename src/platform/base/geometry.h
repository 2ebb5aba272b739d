#pragma once
// Rays and planes: the shapes picking, ray casts and the camera share.

#include "platform/base/mathf.h"

namespace cw {

// A half-line from `origin` along `direction` (kept unit length).
class Ray {
 public:
  Ray() = default;
  // A zero direction gives a ray along +Z.
  Ray(Vec3 origin, Vec3 direction);

  Vec3 origin() const noexcept { return origin_; }
  Vec3 direction() const noexcept { return direction_; }
  void SetOrigin(Vec3 origin) noexcept { origin_ = origin; }
  void SetDirection(Vec3 direction);
  // The point `distance` units along the ray.
  Vec3 GetPoint(float distance) const noexcept { return origin_ + direction_ * distance; }

 private:
  Vec3 origin_{0.0f};
  Vec3 direction_{0.0f, 0.0f, 1.0f};
};

// The plane of points p with dot(normal, p) + distance == 0 (normal unit length).
class Plane {
 public:
  Plane() = default;
  Plane(Vec3 normal, Vec3 inPoint);
  Plane(Vec3 normal, float distance);
  // Through three points; the normal follows cross(b - a, c - a).
  Plane(Vec3 a, Vec3 b, Vec3 c);

  Vec3 normal() const noexcept { return normal_; }
  float distance() const noexcept { return distance_; }
  void SetNormalAndPosition(Vec3 normal, Vec3 point);

  // Signed distance: positive on the side the normal points to.
  float GetDistanceToPoint(Vec3 point) const noexcept;
  bool GetSide(Vec3 point) const noexcept { return GetDistanceToPoint(point) > 0.0f; }
  bool SameSide(Vec3 a, Vec3 b) const noexcept;
  Vec3 ClosestPointOnPlane(Vec3 point) const noexcept;
  Plane flipped() const noexcept { return Plane(-normal_, -distance_); }

  // Intersects a ray with the plane. True when the ray hits it in front of its origin, with
  // `enter` the distance along the ray. A ray parallel to the plane gives false and enter 0; a
  // plane behind the origin gives false and the (negative) distance to it.
  bool Raycast(const Ray& ray, float& enter) const noexcept;

 private:
  Vec3 normal_{0.0f, 1.0f, 0.0f};
  float distance_ = 0.0f;
};

}  // namespace cw
