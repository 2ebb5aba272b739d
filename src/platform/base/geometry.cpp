/*
 * Keeps rays and planes as origins, distances and normalized directions, and answers geometric
 * queries with dot products. Both Plane setup paths normalize the normal, so dot(normal, p) +
 * distance can serve as a true signed distance. The side, projection and ray queries all build on
 * that equation.
 */
#include "platform/base/geometry.h"

#include <cmath>

namespace cw {

Ray::Ray(Vec3 origin, Vec3 direction) : origin_(origin) {
  SetDirection(direction);
}

void Ray::SetDirection(Vec3 direction) {
  const Vec3 n = Normalize(direction);
  direction_ = n == Vec3(0.0f) ? Vec3(0.0f, 0.0f, 1.0f) : n;
}

Plane::Plane(Vec3 normal, Vec3 inPoint) {
  SetNormalAndPosition(normal, inPoint);
}

Plane::Plane(Vec3 normal, float distance) : normal_(Normalize(normal)), distance_(distance) {}

Plane::Plane(Vec3 a, Vec3 b, Vec3 c) {
  SetNormalAndPosition(glm::cross(b - a, c - a), a);
}

void Plane::SetNormalAndPosition(Vec3 normal, Vec3 point) {
  normal_ = Normalize(normal);
  // Solves the plane equation for the given point: normal +Y through (0,2,0) stores -2, so a point
  // at height 5 measures 3.
  distance_ = -glm::dot(normal_, point);
}

float Plane::GetDistanceToPoint(Vec3 point) const noexcept {
  return glm::dot(normal_, point) + distance_;
}

bool Plane::SameSide(Vec3 a, Vec3 b) const noexcept {
  const float da = GetDistanceToPoint(a);
  const float db = GetDistanceToPoint(b);
  // A point exactly on the plane counts with the negative side, as in GetSide.
  return (da > 0.0f && db > 0.0f) || (da <= 0.0f && db <= 0.0f);
}

Vec3 Plane::ClosestPointOnPlane(Vec3 point) const noexcept {
  return point - normal_ * GetDistanceToPoint(point);
}

bool Plane::Raycast(const Ray& ray, float& enter) const noexcept {
  const float along = glm::dot(ray.direction(), normal_);
  const float toPlane = -glm::dot(ray.origin(), normal_) - distance_;
  if (std::fabs(along) < 1e-6f) {
    enter = 0.0f;
    return false;
  }
  enter = toPlane / along;
  return enter > 0.0f;
}

}  // namespace cw
