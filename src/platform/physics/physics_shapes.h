#pragma once
// World-space shape maths shared by the colliders and the trigger pass (not for game code).

#include "platform/base/mathf.h"

namespace cw::shapes {

// A capsule is the segment a-b swept by a sphere of `radius` (a sphere when a == b). A box is
// oriented: centre, three unit axes and half sizes along them.
struct WorldShape {
  enum class Kind { Capsule, Box };
  Kind kind = Kind::Capsule;
  Vec3 a{0.0f};
  Vec3 b{0.0f};
  float radius = 0.0f;
  Vec3 center{0.0f};
  Vec3 axis[3] = {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)};
  Vec3 half{0.0f};
};

Vec3 ClosestOnSegment(Vec3 a, Vec3 b, Vec3 p);
// Squared distance between segments p1-q1 and p2-q2.
float SegmentSegmentSqr(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2);
Vec3 ClosestOnBox(const WorldShape& box, Vec3 p);
Vec3 ClosestOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c);
bool Overlap(const WorldShape& x, const WorldShape& y);

// Ray against a sphere / capsule from outside: entry distance along the unit direction.
bool RaySphere(Vec3 origin, Vec3 dir, Vec3 center, float radius, float& t);
bool RayCapsule(Vec3 origin, Vec3 dir, Vec3 a, Vec3 b, float radius, float& t, Vec3& normal);

}  // namespace cw::shapes
