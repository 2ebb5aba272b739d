#pragma once
// 2D silhouettes for extruded meshes (molds, stars, hearts): a union of simple shapes and its
// outline, traced with marching squares (marching_squares.h).

#include <vector>

#include "platform/base/mathf.h"

namespace cw {

// A 2D shape in the XY plane made as the union of circles, capsules, rounded rectangles and
// polygons, less any discs cut out of it. Shapes may overlap; holes appear where the union
// encloses empty space (a ring of capsules, say) and where a disc is cut.
//
// Outlines are traced with marching squares over the union's signed distance field, so corners
// sharper than one grid cell come out slightly cut and detail thinner than a cell can vanish;
// raise the resolution for fine shapes.
class Silhouette {
 public:
  Silhouette& AddCircle(Vec2 center, float radius);
  // A stadium: every point within `radius` of the segment a-b.
  Silhouette& AddCapsule(Vec2 a, Vec2 b, float radius);
  // Rectangle of full `size` centred on `center`, corners rounded by cornerRadius (clamped to
  // half the shorter side), turned counter-clockwise by rotationDegrees.
  Silhouette& AddRoundedRect(Vec2 center, Vec2 size, float cornerRadius,
                             float rotationDegrees = 0.0f);
  // A simple (non self-intersecting) polygon of at least three points, either winding.
  Silhouette& AddPolygon(std::vector<Vec2> points);
  // A round hole: the disc is taken out of the union, whatever shapes are added before or
  // after (a plate with holes, say). Holes do not change the bounds.
  Silhouette& CutCircle(Vec2 center, float radius);

  // Five-pointed (or n-pointed) star centred on the origin, first point straight up.
  static Silhouette Star(int points, float outerRadius, float innerRadius);
  // Heart about `size` wide and tall, centred on the origin, point down.
  static Silhouette Heart(float size);

  bool empty() const noexcept { return shapes_.empty(); }
  // Signed distance to the outline: negative inside, positive outside. Exact outside the union;
  // inside it is the distance to the nearest single shape's edge (never more than the true
  // distance).
  float Distance(Vec2 point) const;
  bool Contains(Vec2 point) const { return Distance(point) <= 0.0f; }
  // Exact axis-aligned bounds of the union ({0,0},{0,0} when empty).
  Vec2 min() const;
  Vec2 max() const;

  // Closed outline loops (first point not repeated): outer loops counter-clockwise, holes
  // clockwise. `resolution` is the number of grid cells along the longer side (8 to 1024).
  // Specks smaller than about a cell (a notch or spike the grid pinches off) are left out.
  std::vector<std::vector<Vec2>> Outline(int resolution = 64) const;

 private:
  enum class Kind { Circle, Capsule, RoundedRect, Polygon };
  struct Shape {
    Kind kind = Kind::Circle;
    Vec2 a{0.0f};         // centre (circle, rect) or first end (capsule)
    Vec2 b{0.0f};         // second end (capsule) or half size (rect)
    float radius = 0.0f;  // circle/capsule radius or corner radius
    float cosAngle = 1.0f;
    float sinAngle = 0.0f;
    std::vector<Vec2> points;  // polygon
    Vec2 min{0.0f};
    Vec2 max{0.0f};
  };
  static float ShapeDistance(const Shape& shape, Vec2 point);
  static Shape Circle(Vec2 center, float radius);

  std::vector<Shape> shapes_;
  std::vector<Shape> cuts_;
};

}  // namespace cw
