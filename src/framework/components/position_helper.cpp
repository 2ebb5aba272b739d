/*
 * Distance, direction and the object-based side test all build on GetVectorTo, the offset from the
 * object's position to the point. No state is kept between calls.
 */
#include "framework/components/position_helper.h"

namespace cw::qel::utility {

Vec3 PositionHelper::GetVectorTo(const Transform& from, Vec3 position) {
  return position - from.position();
}

float PositionHelper::GetDistance(const Transform& from, Vec3 position) {
  return glm::length(GetVectorTo(from, position));
}

Vec3 PositionHelper::GetDirection(const Transform& from, Vec3 position) {
  const Vec3 v = GetVectorTo(from, position);
  const float length = glm::length(v);
  // Dividing by a zero length would give NaN components.
  if (length <= 0.00001f) return Vec3(0.0f);
  return v / length;
}

Vec3 PositionHelper::FindNearest(const std::vector<Vec3>& positions, Vec3 position) {
  if (positions.empty()) return position;
  Vec3 best = positions.front();
  float bestDistance = glm::length(best - position);
  for (const Vec3& p : positions) {
    const float d = glm::length(p - position);
    // The strict comparison keeps the earlier entry when two are equally near.
    if (d < bestDistance) {
      best = p;
      bestDistance = d;
    }
  }
  return best;
}

// For example, (0, 0, 1) gives (1, 0, 0), and (1, 0, 0) gives (0, 0, -1).
Vec3 PositionHelper::GetRightDirection(Vec3 direction) {
  // A quarter turn about +Y, written out so that no rounding leaks into the side tests.
  return Vec3(direction.z, direction.y, -direction.x);
}

bool PositionHelper::IsRight(const Transform& from, Vec3 position) {
  return IsRight(from.forward(), GetVectorTo(from, position));
}

// With direction (0, 0, 1) and other (2, 0, 5) the dot product is 2, so the answer is true.
// Straight ahead or straight behind gives 0 and counts as not right.
bool PositionHelper::IsRight(Vec3 direction, Vec3 otherDirection) {
  return glm::dot(GetRightDirection(direction), otherDirection) > 0.0f;
}

}  // namespace cw::qel::utility
