#include "platform/mesh/extrude.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/mesh/marching_squares.h"
#include "platform/mesh/mesh_build.h"

namespace cw::meshes {

using namespace detail;

namespace {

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

}  // namespace cw::meshes
