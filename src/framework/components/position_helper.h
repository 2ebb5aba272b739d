#pragma once
// Vectors and sides between an object and a point.

#include <vector>

#include "platform/base/mathf.h"
#include "platform/core/transform.h"

namespace cw::qel::utility {

class PositionHelper {
 public:
  static Vec3 GetVectorTo(const Transform& from, Vec3 position);
  static float GetDistance(const Transform& from, Vec3 position);
  // The zero vector when the point is (within 0.00001) where the object is.
  static Vec3 GetDirection(const Transform& from, Vec3 position);
  // The closest position of the list (the first one wins a tie); `position` itself for an
  // empty list.
  static Vec3 FindNearest(const std::vector<Vec3>& positions, Vec3 position);
  // The direction turned by +90 degrees about the vertical axis.
  static Vec3 GetRightDirection(Vec3 direction);
  // True when the point lies on the object's right side (of its forward direction).
  static bool IsRight(const Transform& from, Vec3 position);
  // True when otherDirection points to the right of direction.
  static bool IsRight(Vec3 direction, Vec3 otherDirection);
};

}  // namespace cw::qel::utility
