/*
 * Turns a silhouette's distance function into a flat triangulated shape and its boundary loops.
 * The silhouette is sampled on a grid, the region below a level is filled with triangles cell by
 * cell, and the loops are then read off the triangles, so fill and loops index the same points.
 * Tiny specks are cleaned out last. Tracing uses level 0; the extrusion code calls the same fill
 * with a negative level to get an inset. Loops keep the solid on their left, so islands have
 * positive area and holes negative, and later steps rely on that sign.
 */
#include "platform/mesh/marching_squares.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <utility>

#include "platform/mesh/silhouette.h"

namespace cw::meshes::detail {
namespace {

float LoopArea(const Fill& fill, const std::vector<std::uint32_t>& loop) {
  float area = 0.0f;
  for (std::size_t i = 0; i < loop.size(); ++i) {
    const Vec2 a = fill.points[loop[i]], b = fill.points[loop[(i + 1) % loop.size()]];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5f;
}

// Marching squares pinches a notch narrower than a cell into a speck of a hole, and a spike
// into specks of islands. Holes smaller than `minArea` are filled in and islands that small
// dropped, so they neither get walls of their own nor stop a bevel from fitting.
void RemoveSpecks(Fill& fill, float minArea) {
  std::vector<std::uint32_t> dropVertex;  // vertices of dropped islands
  std::vector<std::vector<std::uint32_t>> kept;
  for (auto& loop : fill.loops) {
    const float area = LoopArea(fill, loop);
    if (std::fabs(area) >= minArea) {
      kept.push_back(std::move(loop));
    } else if (area < 0.0f) {
      // A hole's loop runs clockwise, so the fan is reversed to match the other triangles: points
      // 0, 1, 2, 3 give (0, 2, 1) and (0, 3, 2).
      for (std::size_t i = 1; i + 1 < loop.size(); ++i) {
        fill.triangles.insert(fill.triangles.end(), {loop[0], loop[i + 1], loop[i]});
      }
    } else {
      dropVertex.insert(dropVertex.end(), loop.begin(), loop.end());
    }
  }
  fill.loops = std::move(kept);
  if (dropVertex.empty()) return;
  // Drop every triangle connected to a dropped island's outline.
  std::vector<std::uint32_t> parent(fill.points.size());
  // Union-find over the vertices: once the corners of each triangle are joined, connected
  // triangles share a root. Hole fillings are already in the list, so they go with the island they
  // belong to.
  for (std::uint32_t i = 0; i < parent.size(); ++i) parent[i] = i;
  auto find = [&](std::uint32_t v) {
    while (parent[v] != v) v = parent[v] = parent[parent[v]];
    return v;
  };
  for (std::size_t t = 0; t < fill.triangles.size(); t += 3) {
    const std::uint32_t a = find(fill.triangles[t]);
    parent[find(fill.triangles[t + 1])] = a;
    parent[find(fill.triangles[t + 2])] = a;
  }
  std::vector<bool> dropRoot(fill.points.size(), false);
  for (std::uint32_t v : dropVertex) dropRoot[find(v)] = true;
  std::vector<std::uint32_t> triangles;
  triangles.reserve(fill.triangles.size());
  for (std::size_t t = 0; t < fill.triangles.size(); t += 3) {
    // One corner is enough, as all three share a root. The points themselves stay, so the
    // remaining indices hold, though some points end up unused.
    if (dropRoot[find(fill.triangles[t])]) continue;
    triangles.insert(triangles.end(), fill.triangles.begin() + static_cast<std::ptrdiff_t>(t),
                     fill.triangles.begin() + static_cast<std::ptrdiff_t>(t + 3));
  }
  fill.triangles = std::move(triangles);
}

}  // namespace

Fill FillBelow(const Field& f, float level) {
  Fill out;
  constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
  // Vertex ids already made per grid corner and per horizontal or vertical grid edge, so
  // neighbouring cells share vertices. With separate copies every cell's border would look like
  // part of the outline in the boundary step below.
  std::vector<std::uint32_t> corner(static_cast<std::size_t>(f.nx * f.ny), kNone);
  std::vector<std::uint32_t> hEdge(static_cast<std::size_t>(f.nx * f.ny), kNone);
  std::vector<std::uint32_t> vEdge(static_cast<std::size_t>(f.nx * f.ny), kNone);
  auto inside = [&](int x, int y) { return f.value(x, y) < level; };
  auto cornerId = [&](int x, int y) {
    std::uint32_t& id = corner[static_cast<std::size_t>(y * f.nx + x)];
    if (id == kNone) {
      id = static_cast<std::uint32_t>(out.points.size());
      out.points.push_back(f.point(x, y));
    }
    return id;
  };
  // Crossing on the edge from (x0, y0) to (x1, y1); kept off the corners so no two vertices meet.
  auto crossing = [&](std::uint32_t& id, int x0, int y0, int x1, int y1) {
    if (id == kNone) {
      const float v0 = f.value(x0, y0), v1 = f.value(x1, y1);
      // With level 0 and samples -1 and 3, t is 0.25. If the second sample is exactly 0 it counts
      // as outside, and t = 1 is pulled back to 0.99.
      float t = (level - v0) / (v1 - v0);
      t = std::clamp(std::isfinite(t) ? t : 0.5f, 0.01f, 0.99f);
      id = static_cast<std::uint32_t>(out.points.size());
      out.points.push_back(glm::mix(f.point(x0, y0), f.point(x1, y1), t));
    }
    return id;
  };
  auto hId = [&](int x, int y) {
    return crossing(hEdge[static_cast<std::size_t>(y * f.nx + x)], x, y, x + 1, y);
  };
  auto vId = [&](int x, int y) {
    return crossing(vEdge[static_cast<std::size_t>(y * f.nx + x)], x, y, x, y + 1);
  };
  auto fan = [&](const std::uint32_t* poly, int count) {
    for (int k = 1; k + 1 < count; ++k) {
      out.triangles.insert(out.triangles.end(), {poly[0], poly[k], poly[k + 1]});
    }
  };

  for (int y = 0; y + 1 < f.ny; ++y) {
    for (int x = 0; x + 1 < f.nx; ++x) {
      const bool in0 = inside(x, y), in1 = inside(x + 1, y), in2 = inside(x + 1, y + 1),
                 in3 = inside(x, y + 1);
      if (!in0 && !in1 && !in2 && !in3) continue;
      // The inside corners sit diagonally opposite, and whether they connect is ambiguous, so the
      // mean of the samples decides. At level 0, samples -1, 2, -1, 2 average 0.5 and give two
      // separate triangles; -3, 1, -3, 1 average -1 and give one hexagon. The general walk further
      // down would join them in both cases.
      const bool saddle = in0 == in2 && in1 == in3 && in0 != in1;
      if (saddle) {
        const float centre =
            0.25f * (f.value(x, y) + f.value(x + 1, y) + f.value(x + 1, y + 1) + f.value(x, y + 1));
        const std::uint32_t e0 = hId(x, y), e1 = vId(x + 1, y), e2 = hId(x, y + 1), e3 = vId(x, y);
        if (in0) {
          const std::uint32_t c0 = cornerId(x, y), c2 = cornerId(x + 1, y + 1);
          if (centre < level) {
            const std::uint32_t poly[] = {c0, e0, e1, c2, e2, e3};
            fan(poly, 6);
          } else {
            const std::uint32_t a[] = {c0, e0, e3}, b[] = {e1, c2, e2};
            fan(a, 3);
            fan(b, 3);
          }
        } else {
          const std::uint32_t c1 = cornerId(x + 1, y), c3 = cornerId(x, y + 1);
          if (centre < level) {
            const std::uint32_t poly[] = {e0, c1, e1, e2, c3, e3};
            fan(poly, 6);
          } else {
            const std::uint32_t a[] = {e0, c1, e1}, b[] = {e2, c3, e3};
            fan(a, 3);
            fan(b, 3);
          }
        }
        continue;
      }
      // Walk the cell's border counter-clockwise collecting inside corners and crossings; the
      // result is convex, so a fan covers it.
      std::uint32_t poly[8];
      int count = 0;
      const bool in[4] = {in0, in1, in2, in3};
      const int cx[4] = {x, x + 1, x + 1, x};
      const int cy[4] = {y, y, y + 1, y + 1};
      // With only corner 0 inside, k = 0 adds that corner and the crossing on the cell's first
      // edge, and k = 3 the crossing on its last: a single triangle. Three inside corners give the
      // most points here, five.
      for (int k = 0; k < 4; ++k) {
        if (in[k]) poly[count++] = cornerId(cx[k], cy[k]);
        const int n = (k + 1) % 4;
        if (in[k] != in[n]) {
          switch (k) {
            case 0:
              poly[count++] = hId(x, y);
              break;
            case 1:
              poly[count++] = vId(x + 1, y);
              break;
            case 2:
              poly[count++] = hId(x, y + 1);
              break;
            default:
              poly[count++] = vId(x, y);
              break;
          }
        }
      }
      fan(poly, count);
    }
  }

  // Boundary: directed edges whose reverse is not used by any triangle.
  std::unordered_map<std::uint64_t, bool> edges;
  edges.reserve(out.triangles.size() * 2);
  auto key = [](std::uint32_t a, std::uint32_t b) {
    return (static_cast<std::uint64_t>(a) << 32) | b;
  };
  for (std::size_t t = 0; t < out.triangles.size(); t += 3) {
    for (int k = 0; k < 3; ++k) {
      edges[key(out.triangles[t + k], out.triangles[t + (k + 1) % 3])] = true;
    }
  }
  // Successor of each vertex along the outline. One slot is enough while the fill stays off the
  // grid's border: the outline comes into a crossing from one cell and leaves through the other.
  std::vector<std::uint32_t> next(out.points.size(), kNone);
  for (const auto& [k, unused] : edges) {
    const auto a = static_cast<std::uint32_t>(k >> 32);
    const auto b = static_cast<std::uint32_t>(k & 0xffffffffu);
    if (edges.find(key(b, a)) == edges.end()) next[a] = b;
  }
  std::vector<bool> seen(out.points.size(), false);
  // Starting from the lowest unused index keeps the loop order independent of the hash map's
  // iteration order.
  for (std::uint32_t start = 0; start < next.size(); ++start) {
    if (next[start] == kNone || seen[start]) continue;
    std::vector<std::uint32_t> loop;
    for (std::uint32_t v = start; v != kNone && !seen[v]; v = next[v]) {
      seen[v] = true;
      loop.push_back(v);
    }
    if (loop.size() >= 3) out.loops.push_back(std::move(loop));
  }
  RemoveSpecks(out, 1.5f * f.cell * f.cell);
  return out;
}

// Projects p onto the segment and clamps to its ends: (3, 1) against (0, 0) to (2, 0) gives t =
// 1.5, clamped to 1, so the distance is sqrt(2). A segment of zero length gives the distance to a.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

float SignedArea(const std::vector<Vec2>& loop) {
  float area = 0.0f;
  for (std::size_t i = 0; i < loop.size(); ++i) {
    const Vec2 a = loop[i], b = loop[(i + 1) % loop.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5f;
}

std::vector<Vec2> LoopPoints(const Fill& fill, const std::vector<std::uint32_t>& loop) {
  std::vector<Vec2> points;
  points.reserve(loop.size());
  for (std::uint32_t v : loop) points.push_back(fill.points[v]);
  return points;
}

// Grid covering the silhouette with a margin of outside samples all round.
Field SampleSilhouette(const Silhouette& s, int resolution) {
  Field f;
  resolution = std::clamp(resolution, 8, 1024);
  const Vec2 lo = s.min(), hi = s.max();
  const float extent = std::max(hi.x - lo.x, hi.y - lo.y);
  // Written as a negation so that a NaN extent is rejected too. The field goes back without
  // values, which Trace and Extrude test for.
  if (!(extent > 1e-6f) || !std::isfinite(extent)) return f;
  f.cell = extent / static_cast<float>(resolution);
  constexpr int pad = 2;
  f.origin = lo - Vec2(static_cast<float>(pad) * f.cell);
  // A 2 by 1 silhouette at resolution 64 has cells of 1/32, so 64 + 4 + 1 = 69 samples across and
  // 32 + 4 + 1 = 37 along y. The extra one is there because n cells need n + 1 samples.
  f.nx = static_cast<int>(std::ceil((hi.x - lo.x) / f.cell)) + 2 * pad + 1;
  f.ny = static_cast<int>(std::ceil((hi.y - lo.y) / f.cell)) + 2 * pad + 1;
  f.values.resize(static_cast<std::size_t>(f.nx * f.ny));
  for (int y = 0; y < f.ny; ++y) {
    for (int x = 0; x < f.nx; ++x) {
      f.values[static_cast<std::size_t>(y * f.nx + x)] = s.Distance(f.point(x, y));
    }
  }
  return f;
}

Traced Trace(const Silhouette& silhouette, int resolution) {
  Traced t;
  // The requested value, not the one clamped during sampling; Extrude compares it to decide
  // whether to trace again.
  t.resolution = resolution;
  t.field = SampleSilhouette(silhouette, resolution);
  if (t.field.values.empty()) return t;
  t.outline = FillBelow(t.field, 0.0f);
  for (const auto& loop : t.outline.loops) t.outer.push_back(LoopPoints(t.outline, loop));
  return t;
}

}  // namespace cw::meshes::detail
