#include "platform/mesh/mesh_builders.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/base/log.h"

namespace cw {
namespace {

// Vertex and index arrays being built, turned into a Mesh at the end.
struct Builder {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uv;
  std::vector<std::uint32_t> indices;

  std::uint32_t Add(Vec3 p, Vec3 n, Vec2 t) {
    positions.push_back(p);
    normals.push_back(n);
    uv.push_back(t);
    return static_cast<std::uint32_t>(positions.size() - 1);
  }
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
  }

  std::shared_ptr<Mesh> Finish(std::string name) {
    auto mesh = Mesh::Create(std::move(name));
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetUVs(std::move(uv));
    mesh->SetTriangles(indices);
    return mesh;
  }
};

float NonNegative(float v) {
  return std::isfinite(v) && v > 0.0f ? v : 0.0f;
}

// --- lathe ----------------------------------------------------------------------------------

bool SamePoint(Vec2 a, Vec2 b) {
  return glm::length(a - b) < 1e-6f;
}

std::shared_ptr<Mesh> LatheImpl(std::span<const Vec2> rawProfile, int segments, bool capped,
                                const meshes::LatheRadiusScale* radiusScale, const char* name) {
  if (rawProfile.size() < 2) {
    Debug::LogError("Lathe: the profile needs at least two points");
    return Mesh::Create(name);
  }
  segments = std::max(segments, 3);
  std::vector<Vec2> profile(rawProfile.begin(), rawProfile.end());
  for (Vec2& p : profile) p.x = NonNegative(p.x);
  const int rows = static_cast<int>(profile.size());
  const int cols = segments + 1;

  std::vector<float> sinT(static_cast<std::size_t>(segments)), cosT(sinT.size());
  for (int j = 0; j < segments; ++j) {
    const float theta = kTwoPi * static_cast<float>(j) / static_cast<float>(segments);
    sinT[static_cast<std::size_t>(j)] = std::sin(theta);
    cosT[static_cast<std::size_t>(j)] = std::cos(theta);
  }
  auto radiusAt = [&](int i, int j) {
    float r = profile[static_cast<std::size_t>(i)].x;
    if (radiusScale != nullptr && *radiusScale) {
      const float theta = kTwoPi * static_cast<float>(j) / static_cast<float>(segments);
      r *= NonNegative((*radiusScale)(theta, profile[static_cast<std::size_t>(i)].y));
    }
    return r;
  };
  // Ring positions without the seam column.
  std::vector<Vec3> ring(static_cast<std::size_t>(rows * segments));
  auto at = [&](int i, int j) -> Vec3& {
    return ring[static_cast<std::size_t>(i * segments + ((j % segments) + segments) % segments)];
  };
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < segments; ++j) {
      const float r = radiusAt(i, j);
      at(i, j) = Vec3(r * sinT[static_cast<std::size_t>(j)], profile[static_cast<std::size_t>(i)].y,
                      r * cosT[static_cast<std::size_t>(j)]);
    }
  }

  // v along the profile's length.
  std::vector<float> along(profile.size(), 0.0f);
  for (std::size_t i = 1; i < profile.size(); ++i) {
    along[i] = along[i - 1] + glm::length(profile[i] - profile[i - 1]);
  }
  const float total = along.back();

  Builder b;
  for (int i = 0; i < rows; ++i) {
    const bool hasPrev = i > 0 && !SamePoint(profile[static_cast<std::size_t>(i - 1)],
                                             profile[static_cast<std::size_t>(i)]);
    const bool hasNext = i + 1 < rows && !SamePoint(profile[static_cast<std::size_t>(i)],
                                                    profile[static_cast<std::size_t>(i + 1)]);
    const int prev = hasPrev ? i - 1 : i;
    const int next = hasNext ? i + 1 : i;
    const float dr =
        profile[static_cast<std::size_t>(next)].x - profile[static_cast<std::size_t>(prev)].x;
    const Vec3 axisNormal(0.0f, dr > 0.0f ? -1.0f : 1.0f, 0.0f);
    const float v = total > 0.0f ? along[static_cast<std::size_t>(i)] / total
                                 : static_cast<float>(i) / static_cast<float>(rows - 1);
    for (int j = 0; j < cols; ++j) {
      const Vec3 tu = at(i, j + 1) - at(i, j - 1);
      const Vec3 tv = at(next, j) - at(prev, j);
      Vec3 n = glm::cross(tu, tv);
      const float len = glm::length(n);
      n = len > 1e-12f ? n / len : axisNormal;
      b.Add(at(i, j), n, Vec2(static_cast<float>(j) / static_cast<float>(segments), v));
    }
  }
  auto index = [cols](int i, int j) { return static_cast<std::uint32_t>(i * cols + j); };
  for (int i = 0; i + 1 < rows; ++i) {
    const Vec2 lo = profile[static_cast<std::size_t>(i)];
    const Vec2 hi = profile[static_cast<std::size_t>(i + 1)];
    if (SamePoint(lo, hi)) continue;  // crease: no band between the two copies
    for (int j = 0; j < segments; ++j) {
      const std::uint32_t a = index(i, j), bb = index(i, j + 1), c = index(i + 1, j + 1),
                          d = index(i + 1, j);
      if (lo.x > 0.0f) b.Triangle(a, bb, c);
      if (hi.x > 0.0f) b.Triangle(a, c, d);
    }
  }

  if (capped) {
    auto cap = [&](int i, float facing) {
      if (profile[static_cast<std::size_t>(i)].x <= 0.0f) return;
      float reach = 0.0f;
      for (int j = 0; j < segments; ++j)
        reach = std::max(reach, glm::length(Vec2(at(i, j).x, at(i, j).z)));
      if (reach <= 0.0f) return;
      const Vec3 n(0.0f, facing, 0.0f);
      const float y = profile[static_cast<std::size_t>(i)].y;
      auto planar = [reach](Vec3 p) {
        return Vec2(0.5f + p.x / (2.0f * reach), 0.5f + p.z / (2.0f * reach));
      };
      const std::uint32_t centre = b.Add(Vec3(0.0f, y, 0.0f), n, Vec2(0.5f));
      const std::uint32_t first = static_cast<std::uint32_t>(b.positions.size());
      for (int j = 0; j < segments; ++j) b.Add(at(i, j), n, planar(at(i, j)));
      for (int j = 0; j < segments; ++j) {
        const std::uint32_t p = first + static_cast<std::uint32_t>(j);
        const std::uint32_t q = first + static_cast<std::uint32_t>((j + 1) % segments);
        if (facing > 0.0f) {
          b.Triangle(centre, p, q);
        } else {
          b.Triangle(centre, q, p);
        }
      }
    };
    cap(0, -1.0f);
    cap(rows - 1, 1.0f);
  }
  return b.Finish(name);
}

// --- marching squares -------------------------------------------------------------------------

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
    if (dropRoot[find(fill.triangles[t])]) continue;
    triangles.insert(triangles.end(), fill.triangles.begin() + static_cast<std::ptrdiff_t>(t),
                     fill.triangles.begin() + static_cast<std::ptrdiff_t>(t + 3));
  }
  fill.triangles = std::move(triangles);
}

Fill FillBelow(const Field& f, float level) {
  Fill out;
  constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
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
  std::vector<std::uint32_t> next(out.points.size(), kNone);
  for (const auto& [k, unused] : edges) {
    const auto a = static_cast<std::uint32_t>(k >> 32);
    const auto b = static_cast<std::uint32_t>(k & 0xffffffffu);
    if (edges.find(key(b, a)) == edges.end()) next[a] = b;
  }
  std::vector<bool> seen(out.points.size(), false);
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
  if (!(extent > 1e-6f) || !std::isfinite(extent)) return f;
  f.cell = extent / static_cast<float>(resolution);
  constexpr int pad = 2;
  f.origin = lo - Vec2(static_cast<float>(pad) * f.cell);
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

// The silhouette's outline traced on a grid of `resolution` cells along the longer side.
struct Traced {
  int resolution = 0;
  Field field;
  Fill outline;
  std::vector<std::vector<Vec2>> outer;
};

Traced Trace(const Silhouette& silhouette, int resolution) {
  Traced t;
  t.resolution = resolution;
  t.field = SampleSilhouette(silhouette, resolution);
  if (t.field.values.empty()) return t;
  t.outline = FillBelow(t.field, 0.0f);
  for (const auto& loop : t.outline.loops) t.outer.push_back(LoopPoints(t.outline, loop));
  return t;
}

// The face of a bevelled extrusion: the outline inset by the bevel radius, with the inset loop
// belonging to each outline loop.
struct Bevel {
  Fill inset;
  std::vector<std::vector<Vec2>> inner;
  std::vector<std::size_t> innerFor;
};

// Insets the traced outline by `radius`. The inset comes from the true distance to the traced
// outline (the union's own field underestimates it inside, which would leave the inset with
// sharp inner corners). It fits when every outline loop has exactly one inset loop running the
// same way, and that inset grown back by the radius gives the outline again: its area
// (Steiner: area + radius * perimeter + pi * radius^2, less for holes) within a margin for
// sharp outer corners and the grid, and every outline point near the inset (a corner of down
// to ~30 degrees is four radii from it). Otherwise a part of the shape vanished or split.
bool FitBevel(const Traced& traced, float radius, Bevel& out) {
  const Field& field = traced.field;
  const auto& outer = traced.outer;
  Field exact = field;
  const float band = radius + 2.0f * field.cell;
  for (int y = 0; y < exact.ny; ++y) {
    for (int x = 0; x < exact.nx; ++x) {
      float& v = exact.values[static_cast<std::size_t>(y * exact.nx + x)];
      if (v >= 0.0f || v < -band) continue;
      const Vec2 p = exact.point(x, y);
      float d = kInfinity;
      for (const auto& loop : outer) {
        for (std::size_t i = 0; i < loop.size(); ++i) {
          d = std::min(d, SegmentDistance(p, loop[i], loop[(i + 1) % loop.size()]));
        }
      }
      v = -d;
    }
  }
  out.inset = FillBelow(exact, -radius);
  out.inner.clear();
  for (const auto& loop : out.inset.loops) out.inner.push_back(LoopPoints(out.inset, loop));
  const auto& inner = out.inner;
  if (inner.size() != outer.size()) return false;
  constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
  out.innerFor.assign(outer.size(), kNone);
  for (std::size_t a = 0; a < inner.size(); ++a) {
    std::size_t nearest = 0;
    float best = kInfinity;
    for (std::size_t o = 0; o < outer.size(); ++o) {
      for (std::size_t i = 0; i < outer[o].size(); ++i) {
        const float d =
            SegmentDistance(inner[a][0], outer[o][i], outer[o][(i + 1) % outer[o].size()]);
        if (d < best) {
          best = d;
          nearest = o;
        }
      }
    }
    if (out.innerFor[nearest] != kNone ||
        (SignedArea(inner[a]) > 0.0f) != (SignedArea(outer[nearest]) > 0.0f)) {
      return false;
    }
    out.innerFor[nearest] = a;
  }
  const float reach = 4.0f * radius + 2.0f * field.cell;
  for (std::size_t o = 0; o < outer.size(); ++o) {
    const auto& in = inner[out.innerFor[o]];
    const auto& ring = outer[o];
    float perimeter = 0.0f, outerPerimeter = 0.0f;
    for (std::size_t i = 0; i < in.size(); ++i) {
      perimeter += glm::length(in[(i + 1) % in.size()] - in[i]);
    }
    for (std::size_t i = 0; i < ring.size(); ++i) {
      outerPerimeter += glm::length(ring[(i + 1) % ring.size()] - ring[i]);
    }
    const float area = SignedArea(ring);
    const float grown =
        SignedArea(in) + radius * perimeter + (area > 0.0f ? 1.0f : -1.0f) * kPi * radius * radius;
    if (std::fabs(area - grown) > 0.15f * std::fabs(area) + outerPerimeter * field.cell) {
      return false;
    }
    for (Vec2 p : ring) {
      float d = kInfinity;
      for (std::size_t i = 0; i < in.size() && d > reach; ++i) {
        d = std::min(d, SegmentDistance(p, in[i], in[(i + 1) % in.size()]));
      }
      if (d > reach) return false;
    }
  }
  return true;
}

// A bevel rib: from point `a` of the inset loop to point `b` of the outline loop. The bevel's
// rings are the ribs sampled along a quarter circle.
struct Rib {
  std::size_t a;
  std::size_t b;
};

// Pairs the points of the inset loop A with the outline loop B (both running the same way,
// the solid on their left). Each A point gets a place along B, the foot of its bevel, and the
// two point sequences are merged by place, each rib advancing one of the loops. Feet: on
// straight and inward-turning stretches the nearest point of B (an inset arc round a sharp
// inner corner all lands on that corner); where A turns outward (a sharp outer corner, whose
// nearest point is ambiguous) the point where A's outward normal meets B. So outer corners
// fan out from the inset's corner and inner corners fan in, without ribs crossing. The last
// rib closes back on the first (not repeated). `uB` is B's arc-length parameter (m + 1
// entries, 0..1).
std::vector<Rib> Loft(const std::vector<Vec2>& a, const std::vector<Vec2>& b,
                      const std::vector<float>& uB) {
  const std::size_t n = a.size(), m = b.size();
  auto edgeDir = [&](std::size_t i) { return Normalize(a[(i + 1) % n] - a[i % n]); };
  std::vector<float> foot(n);
  for (std::size_t i = 0; i < n; ++i) {
    // Direction and turn smoothed over a few edges (traced outlines zig-zag at the grid scale).
    const Vec2 before = edgeDir(i + n - 1);
    const Vec2 after = edgeDir(i);
    const Vec2 along = Normalize(before + after);
    const Vec2 normal(along.y, -along.x);
    const bool outwardTurn = before.x * after.y - before.y * after.x > 0.25f;
    float bestHit = kInfinity, hitParam = -1.0f;
    float bestNear = kInfinity, nearParam = 0.0f;
    for (std::size_t j = 0; j < m; ++j) {
      const Vec2 p0 = b[j], e = b[(j + 1) % m] - b[j];
      const float len2 = glm::dot(e, e);
      const float t = len2 > 0.0f ? std::clamp(glm::dot(a[i] - p0, e) / len2, 0.0f, 1.0f) : 0.0f;
      const Vec2 d = a[i] - (p0 + e * t);
      const float dist2 = glm::dot(d, d);
      if (dist2 < bestNear) {
        bestNear = dist2;
        nearParam = uB[j] + (uB[j + 1] - uB[j]) * t;
      }
      if (!outwardTurn) continue;
      // Ray a + s * normal against the segment p0 + u * e.
      const float denom = normal.x * e.y - normal.y * e.x;
      if (std::fabs(denom) < 1e-12f) continue;
      const Vec2 w = p0 - a[i];
      const float s = (w.x * e.y - w.y * e.x) / denom;
      const float u = (w.x * normal.y - w.y * normal.x) / denom;
      if (s >= 0.0f && u >= 0.0f && u <= 1.0f && s < bestHit) {
        bestHit = s;
        hitParam = uB[j] + (uB[j + 1] - uB[j]) * u;
      }
    }
    // A ray that runs far past the nearest point went astray (a narrow part): fall back.
    const bool hit = hitParam >= 0.0f && bestHit * bestHit <= 100.0f * bestNear + 1e-12f;
    const float param = hit ? hitParam : nearParam;
    foot[i] = param >= 1.0f ? 0.0f : param;
  }
  // Unwrap A's places into a run from 0 (A's first foot), then make it non-decreasing by
  // pooling adjacent violators: where rays cross (into a sharp inner corner) the points of the
  // crossing stretch share their mean place instead of dragging later points back.
  std::vector<float> keyA(n + 1);
  keyA[0] = 0.0f;
  for (std::size_t i = 1; i < n; ++i) {
    float delta = foot[i] - foot[i - 1];
    delta -= std::round(delta);  // shortest way round
    keyA[i] = keyA[i - 1] + delta;
  }
  struct Pool {
    float sum;
    std::size_t count;
  };
  std::vector<Pool> pools;
  for (std::size_t i = 0; i < n; ++i) {
    pools.push_back(Pool{keyA[i], 1});
    while (pools.size() > 1) {
      const Pool& last = pools.back();
      const Pool& prev = pools[pools.size() - 2];
      if (prev.sum / static_cast<float>(prev.count) <= last.sum / static_cast<float>(last.count)) {
        break;
      }
      const Pool merged{prev.sum + last.sum, prev.count + last.count};
      pools.pop_back();
      pools.back() = merged;
    }
  }
  // Re-based so the first point sits at 0 again.
  const float shift = pools.front().sum / static_cast<float>(pools.front().count);
  std::size_t at = 0;
  for (const Pool& pool : pools) {
    const float mean = pool.sum / static_cast<float>(pool.count) - shift;
    for (std::size_t k = 0; k < pool.count; ++k) keyA[at++] = std::clamp(mean, 0.0f, 1.0f);
  }
  keyA[n] = 1.0f;
  // B from the first point at or after A's first foot.
  float startPlace = foot[0] + shift;
  startPlace -= std::floor(startPlace);
  std::size_t bStart = 0;
  while (bStart < m && uB[bStart] < startPlace) ++bStart;
  bStart %= m;
  std::vector<float> keyB(m + 1);
  for (std::size_t j = 0; j < m; ++j) {
    float k = uB[(bStart + j) % m] - startPlace;
    if (k < 0.0f) k += 1.0f;
    keyB[j] = j == 0 ? 0.0f : std::max(k, keyB[j - 1]);
  }
  keyB[m] = 1.0f;

  std::vector<Rib> ribs;
  ribs.reserve(n + m);
  std::size_t i = 0, j = 0;
  while (i + j < n + m) {
    ribs.push_back(Rib{i % n, (bStart + j) % m});
    if (i == n) {
      ++j;
    } else if (j == m) {
      ++i;
    } else if (keyA[i + 1] < keyB[j + 1] - 1e-5f) {  // near ties: B first (A fans onto a corner)
      ++i;
    } else {
      ++j;
    }
  }
  return ribs;
}

}  // namespace

// --- Silhouette -------------------------------------------------------------------------------

Silhouette& Silhouette::AddCircle(Vec2 center, float radius) {
  Shape s;
  s.kind = Kind::Circle;
  s.a = center;
  s.radius = NonNegative(radius);
  s.min = center - Vec2(s.radius);
  s.max = center + Vec2(s.radius);
  shapes_.push_back(std::move(s));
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
  s.points = std::move(points);
  shapes_.push_back(std::move(s));
  return *this;
}

Silhouette Silhouette::Star(int points, float outerRadius, float innerRadius) {
  points = std::max(points, 3);
  std::vector<Vec2> poly;
  for (int i = 0; i < points * 2; ++i) {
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
  const float shift = 0.03f * size;
  const Vec2 left(-0.22f * size, 0.17f * size + shift);
  const Vec2 right(0.22f * size, 0.17f * size + shift);
  const Vec2 tip(0.0f, -0.5f * size + shift);
  auto tangent = [&](Vec2 c, float side) {
    const Vec2 d = c - tip;
    const float len = glm::length(d);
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
      const Vec2 local(s.cosAngle * d.x + s.sinAngle * d.y, -s.sinAngle * d.x + s.cosAngle * d.y);
      const Vec2 q = glm::abs(local) - (s.b - Vec2(s.radius));
      return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - s.radius;
    }
    case Kind::Polygon: {
      float dist = kInfinity;
      bool in = false;
      const std::size_t n = s.points.size();
      for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2 a = s.points[j], b = s.points[i];
        dist = std::min(dist, SegmentDistance(p, a, b));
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
  float d = kInfinity;
  for (const Shape& s : shapes_) d = std::min(d, ShapeDistance(s, point));
  return d;
}

Vec2 Silhouette::min() const {
  if (shapes_.empty()) return Vec2(0.0f);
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

// --- builders ---------------------------------------------------------------------------------

namespace meshes {

std::shared_ptr<Mesh> Box(Vec3 size) {
  const Vec3 half(NonNegative(size.x) * 0.5f, NonNegative(size.y) * 0.5f,
                  NonNegative(size.z) * 0.5f);
  struct Face {
    Vec3 n, u, v;  // cross(u, v) == n
  };
  const Face faces[] = {
      {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
  };
  Builder b;
  for (const Face& f : faces) {
    const std::uint32_t first = static_cast<std::uint32_t>(b.positions.size());
    const float su[] = {-1, 1, 1, -1};
    const float sv[] = {-1, -1, 1, 1};
    for (int k = 0; k < 4; ++k) {
      b.Add((f.n + f.u * su[k] + f.v * sv[k]) * half, f.n,
            Vec2((su[k] + 1.0f) * 0.5f, (sv[k] + 1.0f) * 0.5f));
    }
    b.Triangle(first, first + 1, first + 2);
    b.Triangle(first, first + 2, first + 3);
  }
  return b.Finish("Box");
}

std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings) {
  radius = NonNegative(radius);
  rings = std::max(rings, 2);
  std::vector<Vec2> profile;
  for (int i = 0; i <= rings; ++i) {
    const float phi = -kPi * 0.5f + kPi * static_cast<float>(i) / static_cast<float>(rings);
    const bool pole = i == 0 || i == rings;
    profile.emplace_back(pole ? 0.0f : radius * std::cos(phi),
                         i == 0 ? -radius : (i == rings ? radius : radius * std::sin(phi)));
  }
  auto mesh = LatheImpl(profile, segments, false, nullptr, "Sphere");
  if (radius > 0.0f) {
    auto normals = mesh->GetNormals();
    for (std::size_t i = 0; i < normals.size(); ++i) normals[i] = mesh->vertices()[i] / radius;
    mesh->SetNormals(std::move(normals));
  }
  return mesh;
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments, bool capped) {
  radius = NonNegative(radius);
  const float h = NonNegative(height) * 0.5f;
  const Vec2 profile[] = {{radius, -h}, {radius, h}};
  return LatheImpl(profile, segments, capped, nullptr, "Cylinder");
}

std::shared_ptr<Mesh> Capsule(float radius, float height, int segments) {
  radius = NonNegative(radius);
  const float c = std::max(NonNegative(height) * 0.5f - radius, 0.0f);
  const int k = std::max(2, std::max(segments, 3) / 4);
  std::vector<Vec2> profile;
  for (int t = 0; t <= k; ++t) {
    const float phi = -kPi * 0.5f + kPi * 0.5f * static_cast<float>(t) / static_cast<float>(k);
    profile.emplace_back(t == 0 ? 0.0f : radius * std::cos(phi),
                         t == k ? -c : -c + radius * std::sin(phi));
  }
  for (int t = (c > 0.0f ? 0 : 1); t <= k; ++t) {
    const float phi = kPi * 0.5f * static_cast<float>(t) / static_cast<float>(k);
    profile.emplace_back(t == k ? 0.0f : radius * std::cos(phi),
                         t == 0 ? c : c + radius * std::sin(phi));
  }
  auto mesh = LatheImpl(profile, segments, false, nullptr, "Capsule");
  auto normals = mesh->GetNormals();
  for (std::size_t i = 0; i < normals.size(); ++i) {
    const Vec3 p = mesh->vertices()[i];
    const Vec3 n = Normalize(p - Vec3(0.0f, std::clamp(p.y, -c, c), 0.0f));
    if (n != Vec3(0.0f)) normals[i] = n;
  }
  mesh->SetNormals(std::move(normals));
  return mesh;
}

std::shared_ptr<Mesh> Torus(float majorRadius, float minorRadius, int segments, int sides) {
  const float big = NonNegative(majorRadius);
  const float small = NonNegative(minorRadius);
  segments = std::max(segments, 3);
  sides = std::max(sides, 3);
  Builder b;
  for (int i = 0; i <= segments; ++i) {
    const float a = kTwoPi * static_cast<float>(i % segments) / static_cast<float>(segments);
    const Vec3 d(std::sin(a), 0.0f, std::cos(a));
    for (int j = 0; j <= sides; ++j) {
      const float t = kTwoPi * static_cast<float>(j % sides) / static_cast<float>(sides);
      const Vec3 n = d * std::cos(t) + Vec3(0.0f, std::sin(t), 0.0f);
      b.Add(d * big + n * small, n,
            Vec2(static_cast<float>(i) / static_cast<float>(segments),
                 static_cast<float>(j) / static_cast<float>(sides)));
    }
  }
  const auto cols = static_cast<std::uint32_t>(sides + 1);
  for (int i = 0; i < segments; ++i) {
    for (int j = 0; j < sides; ++j) {
      const std::uint32_t a = static_cast<std::uint32_t>(i) * cols + static_cast<std::uint32_t>(j);
      const std::uint32_t c = a + cols + 1;
      b.Triangle(a, a + cols, c);
      b.Triangle(a, c, a + 1);
    }
  }
  return b.Finish("Torus");
}

std::shared_ptr<Mesh> PlaneGrid(float width, float depth, int xSegments, int zSegments) {
  const float w = NonNegative(width), d = NonNegative(depth);
  xSegments = std::max(xSegments, 1);
  zSegments = std::max(zSegments, 1);
  Builder b;
  for (int z = 0; z <= zSegments; ++z) {
    for (int x = 0; x <= xSegments; ++x) {
      const float u = static_cast<float>(x) / static_cast<float>(xSegments);
      const float v = static_cast<float>(z) / static_cast<float>(zSegments);
      b.Add(Vec3((u - 0.5f) * w, 0.0f, (v - 0.5f) * d), Vec3(0.0f, 1.0f, 0.0f), Vec2(u, v));
    }
  }
  for (int z = 0; z < zSegments; ++z) {
    for (int x = 0; x < xSegments; ++x) {
      const std::uint32_t a = GridIndex(x, z, xSegments), bb = GridIndex(x + 1, z, xSegments),
                          c = GridIndex(x + 1, z + 1, xSegments),
                          dd = GridIndex(x, z + 1, xSegments);
      b.Triangle(a, dd, c);
      b.Triangle(a, c, bb);
    }
  }
  return b.Finish("Grid");
}

std::shared_ptr<Mesh> Lathe(std::span<const Vec2> profile, int segments, bool capped) {
  return LatheImpl(profile, segments, capped, nullptr, "Lathe");
}

std::shared_ptr<Mesh> Lathe(std::span<const Vec2> profile, int segments, bool capped,
                            const LatheRadiusScale& radiusScale) {
  return LatheImpl(profile, segments, capped, &radiusScale, "Lathe");
}

std::shared_ptr<Mesh> Extrude(const Silhouette& silhouette, float depth, float bevelRadius,
                              int bevelSegments, int resolution) {
  const float half = NonNegative(depth) * 0.5f;
  float radius = std::min(NonNegative(bevelRadius), half);
  bevelSegments = std::max(bevelSegments, 1);
  if (silhouette.empty()) return Mesh::Create("Extrusion");
  resolution = std::clamp(resolution, 8, 1024);
  Traced traced = Trace(silhouette, resolution);
  if (traced.field.values.empty()) return Mesh::Create("Extrusion");

  // Shrink the bevel until the inset fits (see FitBevel). A bevel narrower than a grid cell or
  // two comes out ragged, so each try refines the grid (within reason) to a cell of at most
  // half the radius.
  Bevel bevelFit;
  const Vec2 size = silhouette.max() - silhouette.min();
  for (; radius > 0.0f; radius *= 0.5f) {
    const float wanted = std::ceil(2.0f * std::max(size.x, size.y) / radius);
    const int fine = std::isfinite(wanted)
                         ? std::max(resolution, std::min(256, static_cast<int>(wanted)))
                         : resolution;
    if (fine != traced.resolution) traced = Trace(silhouette, fine);
    if (radius < 0.5f * traced.field.cell) {  // too small to show
      radius = 0.0f;
      break;
    }
    if (FitBevel(traced, radius, bevelFit)) break;
  }
  if (radius <= 0.0f && traced.resolution != resolution) traced = Trace(silhouette, resolution);
  const Field& field = traced.field;
  const Fill& outline = traced.outline;
  std::vector<std::vector<Vec2>>& outer = traced.outer;
  const Fill& inset = bevelFit.inset;
  const std::vector<std::vector<Vec2>>& inner = bevelFit.inner;
  const std::vector<std::size_t>& innerFor = bevelFit.innerFor;
  const bool bevel = radius > 0.0f;
  const Fill& face = bevel ? inset : outline;
  if (bevel) {
    // With a bevel the outline only meets the bevel and the wall, so it can drop the crowded
    // points marching squares leaves in sharp inner corners (they make sliver triangles).
    for (auto& loop : outer) {
      std::vector<Vec2> kept;
      for (Vec2 p : loop) {
        if (kept.empty() || glm::length(p - kept.back()) > 0.3f * field.cell) kept.push_back(p);
      }
      while (kept.size() > 3 && glm::length(kept.back() - kept.front()) <= 0.3f * field.cell) {
        kept.pop_back();
      }
      loop = std::move(kept);
    }
  }
  const float wall = half - radius;  // the straight side runs from -wall to +wall

  Builder b;
  const Vec2 lo = silhouette.min(), hi = silhouette.max();
  const Vec2 span = glm::max(hi - lo, Vec2(1e-6f));
  // Faces: the fill at z = +half (front) and z = -half (back, mirrored winding and u).
  for (int side = 0; side < 2; ++side) {
    const float z = side == 0 ? half : -half;
    const Vec3 n(0.0f, 0.0f, side == 0 ? 1.0f : -1.0f);
    std::vector<std::uint32_t> id(face.points.size(), std::numeric_limits<std::uint32_t>::max());
    auto vertex = [&](std::uint32_t v) {
      if (id[v] == std::numeric_limits<std::uint32_t>::max()) {
        const Vec2 p = face.points[v];
        const Vec2 t = (p - lo) / span;
        id[v] = b.Add(Vec3(p, z), n, Vec2(side == 0 ? t.x : 1.0f - t.x, t.y));
      }
      return id[v];
    };
    for (std::size_t t = 0; t < face.triangles.size(); t += 3) {
      const std::uint32_t a = vertex(face.triangles[t]), c1 = vertex(face.triangles[t + 1]),
                          c2 = vertex(face.triangles[t + 2]);
      if (side == 0) {
        b.Triangle(a, c1, c2);
      } else {
        b.Triangle(a, c2, c1);
      }
    }
  }

  // Quad between two rows, wound for the front (flipped for the back); corners with the same
  // key are one point, so the quad drops to a triangle (or nothing).
  auto quad = [&](bool back, const std::uint32_t id[4], const std::size_t key[4]) {
    std::uint32_t poly[4];
    std::size_t keys[4];
    int count = 0;
    for (int k = 0; k < 4; ++k) {
      bool repeat = false;
      for (int q = 0; q < count; ++q) repeat = repeat || keys[q] == key[k];
      if (repeat) continue;
      poly[count] = id[k];
      keys[count++] = key[k];
    }
    for (int k = 1; k + 1 < count; ++k) {
      if (back) {
        b.Triangle(poly[0], poly[k + 1], poly[k]);
      } else {
        b.Triangle(poly[0], poly[k], poly[k + 1]);
      }
    }
  };

  const float bevelArc = kPi * 0.5f * radius;
  const float profileLength = 2.0f * wall + 2.0f * bevelArc;
  auto vAt = [&](float fromFront) {
    return profileLength > 0.0f ? 1.0f - fromFront / profileLength : 0.5f;
  };

  for (std::size_t o = 0; o < outer.size(); ++o) {
    const std::vector<Vec2>& B = outer[o];
    const std::size_t m = B.size();
    // Arc-length parameter along the outline, 0..1, with m + 1 entries (the seam repeats).
    std::vector<float> uB(m + 1, 0.0f);
    for (std::size_t i = 1; i <= m; ++i) uB[i] = uB[i - 1] + glm::length(B[i % m] - B[i - 1]);
    const float loopLength = uB[m];
    for (float& u : uB) u = loopLength > 0.0f ? u / loopLength : 0.0f;

    // Outline normals (outward for outer loops and holes alike, as holes run clockwise).
    auto edgeNormal = [&](std::size_t i) {
      const Vec2 d = Normalize(B[(i + 1) % m] - B[i]);
      return Vec2(d.y, -d.x);
    };

    // Straight wall: top row at +wall, bottom at -wall; vertices split where the outline turns
    // sharply so corners stay crisp. A bevel of half the depth leaves no wall: the front and
    // back bevels meet at z = 0.
    if (wall > 0.0f) {
      std::vector<std::uint32_t> topIn(m + 1), topOut(m + 1), botIn(m + 1), botOut(m + 1);
      for (std::size_t i = 0; i <= m; ++i) {
        const std::size_t v = i % m;
        const Vec2 nIn = edgeNormal((v + m - 1) % m), nOut = edgeNormal(v);
        const float u = uB[i];
        if (glm::dot(nIn, nOut) < 0.7f) {
          topIn[i] = b.Add(Vec3(B[v], wall), Vec3(nIn, 0.0f), Vec2(u, vAt(bevelArc)));
          botIn[i] = b.Add(Vec3(B[v], -wall), Vec3(nIn, 0.0f), Vec2(u, vAt(bevelArc + 2 * wall)));
          topOut[i] = b.Add(Vec3(B[v], wall), Vec3(nOut, 0.0f), Vec2(u, vAt(bevelArc)));
          botOut[i] = b.Add(Vec3(B[v], -wall), Vec3(nOut, 0.0f), Vec2(u, vAt(bevelArc + 2 * wall)));
        } else {
          const Vec3 n(Normalize(nIn + nOut), 0.0f);
          topIn[i] = topOut[i] = b.Add(Vec3(B[v], wall), n, Vec2(u, vAt(bevelArc)));
          botIn[i] = botOut[i] = b.Add(Vec3(B[v], -wall), n, Vec2(u, vAt(bevelArc + 2 * wall)));
        }
      }
      for (std::size_t i = 0; i < m; ++i) {
        const std::uint32_t id[4] = {topOut[i], botOut[i], botIn[i + 1], topIn[i + 1]};
        const std::size_t key[4] = {0, 1, 2, 3};
        quad(false, id, key);
      }
    }
    if (!bevel) continue;

    // Rounded edges: ribs from the inset loop A to the outline B, rings k = 0 (on the face)
    // to K (on the wall's top row).
    const std::vector<Vec2>& A = inner[innerFor[o]];
    std::vector<Rib> ribs = Loft(A, B, uB);
    ribs.push_back(ribs.front());  // seam: the closing rib gets u = 1
    const std::size_t count = ribs.size();
    const int K = bevelSegments;
    for (int side = 0; side < 2; ++side) {
      const bool back = side == 1;
      const float zSign = back ? -1.0f : 1.0f;
      std::vector<std::uint32_t> prevRow, row(count);
      for (int k = 0; k <= K; ++k) {
        const float theta = kPi * 0.5f * static_cast<float>(k) / static_cast<float>(K);
        const float s = k == K ? 1.0f : std::sin(theta);
        const float c = k == K ? 0.0f : std::cos(theta);
        const float z = k == 0 ? half : (k == K ? wall : wall + radius * c);
        const float fromFront = radius * theta;
        for (std::size_t r = 0; r < count; ++r) {
          const Vec2 pa = A[ribs[r].a], pb = B[ribs[r].b];
          const Vec2 p = k == 0 ? pa : (k == K ? pb : pa + (pb - pa) * s);
          Vec2 dir = Normalize(pb - pa);
          if (dir == Vec2(0.0f)) dir = edgeNormal(ribs[r].b);
          float u = uB[ribs[r].b];
          if (r == count - 1) u = 1.0f;
          if (r == 0) u = 0.0f;
          if (back) u = 1.0f - u;
          row[r] = b.Add(Vec3(p, z * zSign), Vec3(dir * s, c * zSign),
                         Vec2(u, back ? 1.0f - vAt(fromFront) : vAt(fromFront)));
        }
        if (k > 0) {
          for (std::size_t r = 0; r + 1 < count; ++r) {
            // Keys name the point each corner sits on: face ring by A index, wall ring by B
            // index, middle rings by rib.
            auto keyOf = [&](int ring, std::size_t rib) -> std::size_t {
              const std::size_t base = static_cast<std::size_t>(ring) * (count + A.size() + m + 2);
              if (ring == 0) return base + ribs[rib].a;
              if (ring == K) return base + ribs[rib].b;
              return base + rib;
            };
            const std::uint32_t id[4] = {prevRow[r], row[r], row[r + 1], prevRow[r + 1]};
            const std::size_t key[4] = {keyOf(k - 1, r), keyOf(k, r), keyOf(k, r + 1),
                                        keyOf(k - 1, r + 1)};
            quad(back, id, key);
          }
        }
        prevRow = row;
      }
    }
  }

  return b.Finish("Extrusion");
}

}  // namespace meshes
}  // namespace cw
