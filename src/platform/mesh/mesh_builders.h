#pragma once
// Procedural meshes: primitives, lathed (turned) candles, deformable grids and extruded 2D
// silhouettes (molds, stars, hearts).
//
// Every builder returns a new mesh with one submesh, normals, uv and bounds; Y is up and faces
// wind counter-clockwise seen from outside (see mesh.h). Segment counts below their minimum
// are raised to it; negative sizes count as zero.

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/base/mathf.h"
#include "platform/mesh/mesh.h"

namespace cw {

// A 2D shape in the XY plane made as the union of circles, capsules, rounded rectangles and
// polygons. Shapes may overlap; holes appear where the union encloses empty space (a ring of
// capsules, say).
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

  std::vector<Shape> shapes_;
};

namespace meshes {

// Box of full `size` centred on the origin; 24 vertices (hard edges), uv 0..1 on every face.
std::shared_ptr<Mesh> Box(Vec3 size = Vec3(1.0f));

// UV sphere centred on the origin. segments around Y (min 3), rings from pole to pole (min 2).
// u runs around from +Z, v from the bottom pole (0) to the top (1).
std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);

// Cylinder around Y from -height/2 to +height/2. Caps (when `capped`) are flat discs with
// their own vertices (hard rim) and planar uv.
std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24,
                               bool capped = true);

// Capsule around Y, `height` the full height including the hemispheres (raised to 2*radius),
// centred on the origin. Each hemisphere gets max(2, segments / 4) rings.
std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24);

// Ring lying in the XZ plane around the origin (hole along Y). segments around the ring (min 3),
// sides around the tube (min 3).
std::shared_ptr<Mesh> Torus(float majorRadius = 0.5f, float minorRadius = 0.2f, int segments = 32,
                            int sides = 16);

// Flat grid in the XZ plane at y = 0, centred on the origin, facing +Y. Vertex (x, z) for
// x in [0, xSegments], z in [0, zSegments] is at index GridIndex(x, z, xSegments), running from
// -X to +X and -Z to +Z; uv = (x / xSegments, z / zSegments). Deform the heights through
// Mesh::mutableVertices() (then RecalculateNormals / RecalculateBounds).
std::shared_ptr<Mesh> PlaneGrid(float width = 1.0f, float depth = 1.0f, int xSegments = 10,
                                int zSegments = 10);
constexpr std::uint32_t GridIndex(int x, int z, int xSegments) {
  return static_cast<std::uint32_t>(z * (xSegments + 1) + x);
}

// Surface of revolution around Y. `profile` holds (radius, y) points running bottom to top
// (the surface faces away from the axis; a top-to-bottom profile faces inwards). Radii below 0
// count as 0; a point on the axis closes the surface there. Repeat a point to make a crease
// (hard edge) at it. `segments` around (min 3); there is a seam of duplicated vertices at
// angle 0 (+Z) for the uv, u running around and v along the profile's length. With `capped`,
// ends off the axis get flat discs (bottom facing -Y, top facing +Y, planar uv).
//
// Vertex layout (no caps): profile point i at angle step j is index i * (segments + 1) + j;
// angle theta = 2*pi*j/segments, position (r sin theta, y, r cos theta).
std::shared_ptr<Mesh> Lathe(std::span<const Vec2> profile, int segments = 32, bool capped = true);

// Same with the radius at each angle and height multiplied by radiusScale(theta, y), theta in
// radians [0, 2*pi) from +Z towards +X, y the profile point's height: fluted candles
// (1 + 0.1 * cos(8 * theta)), twisted ones (phase moving with y). Normals come from the
// deformed surface. Caps follow the deformed rim.
using LatheRadiusScale = std::function<float(float theta, float y)>;
std::shared_ptr<Mesh> Lathe(std::span<const Vec2> profile, int segments, bool capped,
                            const LatheRadiusScale& radiusScale);

// Solid of the silhouette extruded along Z from -depth/2 (back face, facing -Z) to +depth/2
// (front face, facing +Z), its outline in the XY plane. bevelRadius rounds the front and back
// edges with a quarter circle of bevelSegments steps (a zero radius gives square edges); the
// radius is limited to depth/2 and halved (down to no bevel) until the outline inset by it
// keeps the shape: no part thinner than two radii may vanish or split off. With a bevel the
// grid is refined so a cell is at most half the radius (up to 256 cells). The faces are
// filled from the marching-squares grid (`resolution` cells along the longer side, 8 to
// 1024), so they
// carry many small triangles. The side walls keep hard edges where the outline turns by more
// than about 45 degrees. The result is closed: every edge, once vertices at the same position
// are merged, belongs to exactly two triangles. Face uv: planar over the silhouette's bounds
// (mirrored on the back so it reads the right way round); sides: u along the outline, v from
// back (0) to front (1). An empty silhouette gives an empty mesh. Costs a few milliseconds: build
// molds at load time, not per frame.
std::shared_ptr<Mesh> Extrude(const Silhouette& silhouette, float depth, float bevelRadius = 0.0f,
                              int bevelSegments = 3, int resolution = 64);

}  // namespace meshes
}  // namespace cw
