#pragma once
// Internal to the silhouette and the extrusion: a 2D field sampled on a grid and the region
// below a level traced from it with marching squares (triangles and boundary loops).

#include <cstdint>
#include <vector>

#include "platform/base/mathf.h"

namespace cw {
class Silhouette;
}

namespace cw::meshes::detail {

// Samples of a 2D field on a regular grid of nx * ny points.
struct Field {
  Vec2 origin{0.0f};
  float cell = 1.0f;
  int nx = 0;
  int ny = 0;
  std::vector<float> values;

  float value(int x, int y) const { return values[static_cast<std::size_t>(y * nx + x)]; }
  Vec2 point(int x, int y) const {
    return origin + Vec2(static_cast<float>(x), static_cast<float>(y)) * cell;
  }
};

// The region where the field is below `level`, as triangles (counter-clockwise in XY) over
// shared vertices, plus its boundary loops (outer loops counter-clockwise, holes clockwise).
struct Fill {
  std::vector<Vec2> points;
  std::vector<std::uint32_t> triangles;
  std::vector<std::vector<std::uint32_t>> loops;
};

// The region of `f` below `level`. Specks smaller than about a cell are left out.
Fill FillBelow(const Field& f, float level);
// The silhouette's signed distance sampled on a grid with `resolution` cells along the longer
// side (8 to 1024), with a margin of outside samples all round; empty for an empty silhouette.
Field SampleSilhouette(const Silhouette& s, int resolution);

// The silhouette's outline traced on a grid of `resolution` cells along the longer side.
struct Traced {
  int resolution = 0;
  Field field;
  Fill outline;
  std::vector<std::vector<Vec2>> outer;
};

Traced Trace(const Silhouette& silhouette, int resolution);

// Distance from p to the segment a-b.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b);
// Positive for a counter-clockwise loop.
float SignedArea(const std::vector<Vec2>& loop);
std::vector<Vec2> LoopPoints(const Fill& fill, const std::vector<std::uint32_t>& loop);

}  // namespace cw::meshes::detail
