/*
 * Stateless distance, overlap and ray tests on world-space capsules and boxes. Overlap chooses by
 * kind: two capsules compare the distance between their segments with the summed radii, a capsule
 * and a box go to a search along the segment built on ClosestOnBox, and two boxes go to a
 * separating axis test. RayCapsule combines a cylinder test with RaySphere at both ends. A sphere
 * is a capsule whose ends coincide, so zero-length segments are ordinary input here.
 */
#include "platform/physics/physics_shapes.h"

#include <algorithm>
#include <cmath>

namespace cw::shapes {

Vec3 ClosestOnSegment(Vec3 a, Vec3 b, Vec3 p) {
  const Vec3 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  // A sphere's segment has no length, and dividing by len2 below would give NaN.
  if (len2 <= 1e-12f) return a;
  const float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
  return a + ab * t;
}

// The result stays squared so that callers can compare it with a squared radius and skip the root.
float SegmentSegmentSqr(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
  // Closest points of two segments (Ericson, Real-Time Collision Detection 5.1.9).
  const Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
  constexpr float kEps = 1e-12f;
  float s = 0.0f, t = 0.0f;
  if (a <= kEps && e <= kEps) {
    return glm::dot(r, r);
  }
  if (a <= kEps) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = glm::dot(d1, r);
    if (e <= kEps) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = glm::dot(d1, d2);
      const float denom = a * e - b * b;
      // Parallel segments have no unique closest pair, so s = 0 is taken and t follows from it.
      s = denom > kEps ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      // Clamping t moves the closest point on the second segment, so s must be solved again for
      // that end. With (0,0,0)-(4,0,0) and (1,2,0)-(1,5,0), t comes out as -0.67 and becomes 0, s
      // is 4/16 = 0.25, and the result is 4.
      if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  const Vec3 d = (p1 + d1 * s) - (p2 + d2 * t);
  return glm::dot(d, d);
}

Vec3 ClosestOnBox(const WorldShape& box, Vec3 p) {
  const Vec3 d = p - box.center;
  Vec3 q = box.center;
  for (int i = 0; i < 3; ++i) {
    // Clamping the projection only works as a distance because the axes are unit length. A
    // projection of 5 on a half size of 2 gives 2; a point inside the box comes back unchanged.
    const float dist = std::clamp(glm::dot(d, box.axis[i]), -box.half[i], box.half[i]);
    q += box.axis[i] * dist;
  }
  return q;
}

Vec3 ClosestOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
  // Ericson 5.1.5, by Voronoi regions.
  const Vec3 ab = b - a, ac = c - a, ap = p - a;
  const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
  if (d1 <= 0.0f && d2 <= 0.0f) return a;
  const Vec3 bp = p - b;
  const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
  if (d3 >= 0.0f && d4 <= d3) return b;
  const float vc = d1 * d4 - d3 * d2;
  // d1 - d3 equals the squared length of ab, so the quotient is the fraction of the way from a to
  // b.
  if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
  const Vec3 cp = p - c;
  const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
  if (d6 >= 0.0f && d5 <= d6) return c;
  const float vb = d5 * d2 - d1 * d6;
  if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
  const float va = d3 * d6 - d5 * d4;
  if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) {
    return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  }
  // Only points that project inside the face get here; vb and vc, divided by the sum, are the
  // weights of b and c.
  const float denom = 1.0f / (va + vb + vc);
  return a + ab * (vb * denom) + ac * (vc * denom);
}

namespace {

float SqrDistToBox(const WorldShape& box, Vec3 p) {
  const Vec3 d = p - ClosestOnBox(box, p);
  return glm::dot(d, d);
}

bool CapsuleBox(const WorldShape& cap, const WorldShape& box) {
  const float r2 = cap.radius * cap.radius;
  // Testing the ends first settles many pairs cheaply and is the whole test for a sphere, which
  // leaves at the next line.
  if (SqrDistToBox(box, cap.a) <= r2 || SqrDistToBox(box, cap.b) <= r2) return true;
  if (glm::dot(cap.b - cap.a, cap.b - cap.a) <= 1e-12f) return false;
  // The distance to a convex box is convex along the segment: golden-section search.
  constexpr float kG = 0.6180339887f;
  float lo = 0.0f, hi = 1.0f;
  auto f = [&](float t) { return SqrDistToBox(box, cap.a + (cap.b - cap.a) * t); };
  // The probes start at 0.382 and 0.618. When hi drops to 0.618, the old x1 is already the new x2,
  // so each round needs one new distance only. Forty rounds shrink the interval to about 4e-9 of
  // the segment.
  float x1 = hi - kG * (hi - lo), x2 = lo + kG * (hi - lo);
  float f1 = f(x1), f2 = f(x2);
  for (int i = 0; i < 40; ++i) {
    if (std::min(f1, f2) <= r2) return true;
    if (f1 < f2) {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = hi - kG * (hi - lo);
      f1 = f(x1);
    } else {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = lo + kG * (hi - lo);
      f2 = f(x2);
    }
  }
  return std::min(f1, f2) <= r2;
}

bool BoxBox(const WorldShape& x, const WorldShape& y) {
  // Separating axes: 3 + 3 face normals and 9 edge cross products.
  const Vec3 t = y.center - x.center;
  auto separated = [&](Vec3 axis) {
    const float len2 = glm::dot(axis, axis);
    // Parallel edges give a cross product near zero, which is no direction at all; the face
    // normals already cover that case.
    if (len2 < 1e-10f) return false;
    float rx = 0.0f, ry = 0.0f;
    for (int i = 0; i < 3; ++i) {
      rx += x.half[i] * std::fabs(glm::dot(x.axis[i], axis));
      ry += y.half[i] * std::fabs(glm::dot(y.axis[i], axis));
    }
    // The axis need not be unit length, as both sides scale with it. The strict comparison makes
    // touching boxes overlap: half sizes 1 and 1 with centres 2 apart give 2 > 2, not separated.
    return std::fabs(glm::dot(t, axis)) > rx + ry;
  };
  for (int i = 0; i < 3; ++i) {
    if (separated(x.axis[i]) || separated(y.axis[i])) return false;
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if (separated(glm::cross(x.axis[i], y.axis[j]))) return false;
    }
  }
  return true;
}

}  // namespace

// Touching counts as overlap for every pairing, and the order of the arguments does not matter;
// CapsuleBox needs the capsule first, hence the swap.
bool Overlap(const WorldShape& x, const WorldShape& y) {
  using K = WorldShape::Kind;
  if (x.kind == K::Capsule && y.kind == K::Capsule) {
    const float r = x.radius + y.radius;
    return SegmentSegmentSqr(x.a, x.b, y.a, y.b) <= r * r;
  }
  if (x.kind == K::Capsule) return CapsuleBox(x, y);
  if (y.kind == K::Capsule) return CapsuleBox(y, x);
  return BoxBox(x, y);
}

bool RaySphere(Vec3 origin, Vec3 dir, Vec3 center, float radius, float& t) {
  const Vec3 m = origin - center;
  const float c = glm::dot(m, m) - radius * radius;
  if (c <= 0.0f) return false;  // starts inside
  const float b = glm::dot(m, dir);
  if (b > 0.0f) return false;  // outside and pointing away
  // Solves t*t + 2*b*t + c = 0, which holds for a unit dir only. From 5 away, straight at a sphere
  // of radius 2: b = -5, c = 21, disc = 4, t = 3.
  const float disc = b * b - c;
  if (disc < 0.0f) return false;
  t = -b - std::sqrt(disc);
  return t >= 0.0f;
}

bool RayCapsule(Vec3 origin, Vec3 dir, Vec3 a, Vec3 b, float radius, float& t, Vec3& normal) {
  const Vec3 onAxis = ClosestOnSegment(a, b, origin);
  if (glm::dot(origin - onAxis, origin - onAxis) <= radius * radius) return false;  // inside
  float best = kInfinity;
  // Cylinder side.
  const Vec3 ba = b - a;
  const float baba = glm::dot(ba, ba);
  if (baba > 1e-12f) {
    const Vec3 oa = origin - a;
    const float bard = glm::dot(ba, dir), baoa = glm::dot(ba, oa);
    const float rdoa = glm::dot(dir, oa), oaoa = glm::dot(oa, oa);
    // Falls to zero when the ray runs along the axis; the side is then skipped and only the end
    // spheres can be hit.
    const float qa = baba - bard * bard;
    const float qb = baba * rdoa - baoa * bard;
    const float qc = baba * oaoa - baoa * baoa - radius * radius * baba;
    const float h = qb * qb - qa * qc;
    if (qa > 1e-12f && h >= 0.0f) {
      const float tc = (-qb - std::sqrt(h)) / qa;
      // Height along the axis scaled by the segment's length, so the side spans 0 to baba; hits
      // beyond it belong to the end spheres.
      const float y = baoa + tc * bard;
      if (tc >= 0.0f && y > 0.0f && y < baba) best = tc;
    }
  }
  float ts = 0.0f;
  if (RaySphere(origin, dir, a, radius, ts)) best = std::min(best, ts);
  if (RaySphere(origin, dir, b, radius, ts)) best = std::min(best, ts);
  if (best == kInfinity) return false;
  t = best;
  const Vec3 p = origin + dir * t;
  // Measuring from the nearest axis point gives the right normal on the side and on both caps
  // without knowing which was hit.
  normal = Normalize(p - ClosestOnSegment(a, b, p));
  return true;
}

}  // namespace cw::shapes
