/*
 * Builds a 2D region from simple shapes, each stored with its bounding box, and traces its edge.
 * Adding and cutting only append to two lists; Distance combines them on each call, so the order
 * of the calls does not change the region. Outline samples the silhouette into a grid field, fills
 * the part below zero and converts the fill's loops to points. Star and Heart are presets
 * assembled from the same calls.
 */
#include "platform/mesh/silhouette.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/log.h"
#include "platform/mesh/marching_squares.h"
#include "platform/mesh/mesh_build.h"

namespace cw {

using meshes::detail::Field;
using meshes::detail::Fill;
using meshes::detail::FillBelow;
using meshes::detail::LoopPoints;
using meshes::detail::NonNegative;
using meshes::detail::SampleSilhouette;
using meshes::detail::SegmentDistance;

Silhouette::Shape Silhouette::Circle(Vec2 center, float radius) {
  Shape s;
  s.kind = Kind::Circle;
  s.a = center;
  s.radius = NonNegative(radius);
  s.min = center - Vec2(s.radius);
  s.max = center + Vec2(s.radius);
  return s;
}

Silhouette& Silhouette::AddCircle(Vec2 center, float radius) {
  shapes_.push_back(Circle(center, radius));
  return *this;
}

// Kept apart from shapes_, so the bounds and empty() ignore it: a silhouette with cuts alone still
// counts as empty.
Silhouette& Silhouette::CutCircle(Vec2 center, float radius) {
  cuts_.push_back(Circle(center, radius));
  return *this;
}

Silhouette& Silhouette::AddCapsule(Vec2 a, Vec2 b, float radius) {
  Shape s;
  s.kind = Kind::Capsule;
  s.a = a;
  s.b = b;
  s.radius = NonNegative(radius);
  s.min = glm::min(a, b) - Vec2(s.radius);
  s.max = glm::max(a, b) + Vec2(s.radius);
  shapes_.push_back(std::move(s));
  return *this;
}

Silhouette& Silhouette::AddRoundedRect(Vec2 center, Vec2 size, float cornerRadius,
                                       float rotationDegrees) {
  Shape s;
  s.kind = Kind::RoundedRect;
  s.a = center;
  s.b = Vec2(NonNegative(size.x), NonNegative(size.y)) * 0.5f;
  // The clamp keeps the inner half size below from going negative: size (4, 2) with corner radius
  // 3 gives half size (2, 1) and radius 1.
  s.radius = std::min(NonNegative(cornerRadius), std::min(s.b.x, s.b.y));
  s.cosAngle = std::cos(rotationDegrees * kDeg2Rad);
  s.sinAngle = std::sin(rotationDegrees * kDeg2Rad);
  // Bounds: the rotated corner-circle centres grown by the corner radius.
  const Vec2 inner = s.b - Vec2(s.radius);
  const float ex = std::fabs(s.cosAngle) * inner.x + std::fabs(s.sinAngle) * inner.y;
  const float ey = std::fabs(s.sinAngle) * inner.x + std::fabs(s.cosAngle) * inner.y;
  s.min = center - Vec2(ex, ey) - Vec2(s.radius);
  s.max = center + Vec2(ex, ey) + Vec2(s.radius);
  shapes_.push_back(std::move(s));
  return *this;
}

Silhouette& Silhouette::AddPolygon(std::vector<Vec2> points) {
  if (points.size() < 3) {
    Debug::LogWarning("Silhouette: a polygon needs at least three points");
    return *this;
  }
  Shape s;
  s.kind = Kind::Polygon;
  s.min = points[0];
  s.max = points[0];
  for (Vec2 p : points) {
    s.min = glm::min(s.min, p);
    s.max = glm::max(s.max, p);
  }
  // Moved only after the loop above has read the points for the bounds.
  s.points = std::move(points);
  shapes_.push_back(std::move(s));
  return *this;
}

Silhouette Silhouette::Star(int points, float outerRadius, float innerRadius) {
  points = std::max(points, 3);
  std::vector<Vec2> poly;
  for (int i = 0; i < points * 2; ++i) {
    // Each step is half a star point: with five points it is 36 degrees, so i = 0 is an outer
    // corner at 90 degrees and i = 1 an inner one at 126.
    const float angle = kPi * 0.5f + kPi * static_cast<float>(i) / static_cast<float>(points);
    const float r = i % 2 == 0 ? NonNegative(outerRadius) : NonNegative(innerRadius);
    poly.emplace_back(r * std::cos(angle), r * std::sin(angle));
  }
  Silhouette s;
  s.AddPolygon(std::move(poly));
  return s;
}

Silhouette Silhouette::Heart(float size) {
  size = NonNegative(size);
  // Two lobes and a point, shifted so the shape's box is centred on the origin.
  const float r = 0.27f * size;
  // Centres the height: for size 1 the lobes top out at 0.17 + 0.27 + 0.03 = 0.47 and the tip sits
  // at -0.47.
  const float shift = 0.03f * size;
  const Vec2 left(-0.22f * size, 0.17f * size + shift);
  const Vec2 right(0.22f * size, 0.17f * size + shift);
  const Vec2 tip(0.0f, -0.5f * size + shift);
  // Finds where a line from the tip touches the lobe around c, by turning the tip-to-centre
  // direction by asin(r / len); side -1 turns clockwise, 1 counter-clockwise.
  auto tangent = [&](Vec2 c, float side) {
    const Vec2 d = c - tip;
    const float len = glm::length(d);
    // Also catches size 0, where len is 0 and the divisions below would fail.
    if (len <= r) return c;
    const float alpha = std::asin(r / len) * side;
    const Vec2 dir = d / len;
    const Vec2 turned(dir.x * std::cos(alpha) - dir.y * std::sin(alpha),
                      dir.x * std::sin(alpha) + dir.y * std::cos(alpha));
    return tip + turned * std::sqrt(len * len - r * r);
  };
  Silhouette s;
  s.AddCircle(left, r);
  s.AddCircle(right, r);
  // The edge between the two centres stays inside the lobes, which overlap (centres 0.44 apart,
  // radii 0.27, for size 1), so no gap opens there.
  s.AddPolygon({tip, tangent(right, -1.0f), right, left, tangent(left, 1.0f)});
  return s;
}

float Silhouette::ShapeDistance(const Shape& s, Vec2 p) {
  switch (s.kind) {
    case Kind::Circle:
      return glm::length(p - s.a) - s.radius;
    case Kind::Capsule:
      return SegmentDistance(p, s.a, s.b) - s.radius;
    case Kind::RoundedRect: {
      const Vec2 d = p - s.a;
      // Turns the point back by the rectangle's angle, so the rest can work axis-aligned.
      const Vec2 local(s.cosAngle * d.x + s.sinAngle * d.y, -s.sinAngle * d.x + s.cosAngle * d.y);
      const Vec2 q = glm::abs(local) - (s.b - Vec2(s.radius));
      // The first term counts outside the inner box, the second inside it. With half size (2, 1)
      // and radius 0.5, local (3, 0) gives q = (1.5, -0.5) and a distance of 1.5 + 0 - 0.5 = 1.
      return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - s.radius;
    }
    case Kind::Polygon: {
      float dist = kInfinity;
      bool in = false;
      const std::size_t n = s.points.size();
      // j trails i and starts at the last point, which includes the closing edge.
      for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2 a = s.points[j], b = s.points[i];
        dist = std::min(dist, SegmentDistance(p, a, b));
        // Even-odd test, hence either winding works. The strict comparison on both ends counts a
        // shared corner consistently and skips horizontal edges, which would divide by zero.
        if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) {
          in = !in;
        }
      }
      return in ? -dist : dist;
    }
  }
  return kInfinity;
}

float Silhouette::Distance(Vec2 point) const {
  // Starting from infinity means an empty silhouette contains no point.
  float d = kInfinity;
  for (const Shape& s : shapes_) d = std::min(d, ShapeDistance(s, point));
  // Outside every cut disc: -distance into the disc is negative inside it.
  for (const Shape& c : cuts_) d = std::max(d, -ShapeDistance(c, point));
  return d;
}

Vec2 Silhouette::min() const {
  if (shapes_.empty()) return Vec2(0.0f);
  // Seeded from a real shape, since starting at zero would pull the origin into the bounds.
  Vec2 lo = shapes_[0].min;
  for (const Shape& s : shapes_) lo = glm::min(lo, s.min);
  return lo;
}

Vec2 Silhouette::max() const {
  if (shapes_.empty()) return Vec2(0.0f);
  Vec2 hi = shapes_[0].max;
  for (const Shape& s : shapes_) hi = glm::max(hi, s.max);
  return hi;
}

std::vector<std::vector<Vec2>> Silhouette::Outline(int resolution) const {
  std::vector<std::vector<Vec2>> loops;
  if (empty()) return loops;
  const Field field = SampleSilhouette(*this, resolution);
  if (field.values.empty()) return loops;
  const Fill fill = FillBelow(field, 0.0f);
  for (const auto& loop : fill.loops) loops.push_back(LoopPoints(fill, loop));
  return loops;
}

}  // namespace cw
