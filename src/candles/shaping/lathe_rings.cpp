/*
 * Treats a candle mesh lying along x as a sorted list of rings, each with one radius, so that
 * carving and smoothing change radii instead of single vertices. Build groups the vertices; Cut
 * and Smooth then lower radii and list the touched rings in editable_, and ApplyEdited writes
 * those rings to the mesh and refreshes the normals. Each Cut or Smooth clears that list, so
 * ApplyEdited has to run before the next one or the mesh misses a change.
 */
#include "candles/shaping/lathe_rings.h"

#include <algorithm>
#include <cmath>

#include "platform/mesh/mesh.h"

namespace cw {
namespace {

// Puts each vertex into the first ring whose centre is less than tolerance away in x; the centre
// is the x of the ring's first vertex and does not shift. With a tolerance of 0.01, vertices at
// 0.500 and 0.504 share a ring, while 0.512 is 0.012 from the centre and opens another.
std::vector<Ring> GroupRings(std::span<const Vec3> vertices, float tolerance, float radius,
                             bool radiusFromVertices, float margin) {
  std::vector<Ring> rings;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vec3 v = vertices[i];
    Ring* home = nullptr;
    for (Ring& r : rings) {
      if (std::abs(r.centerPos.x - v.x) < tolerance) {
        home = &r;
        break;
      }
    }
    if (home == nullptr) {
      rings.emplace_back(Vec3(v.x, 0.0f, 0.0f), radius);
      // Taken after the insertion, because growing the vector can move its elements; the pointer
      // is not kept beyond this vertex.
      home = &rings.back();
    }
    home->AddVertexIndex(static_cast<int>(i), v);
  }
  // Slices in order along the axis (whatever order the mesh lists its vertices in), so
  // neighbours in the list are neighbours on the candle.
  std::stable_sort(rings.begin(), rings.end(),
                   [](const Ring& a, const Ring& b) { return a.centerPos.x < b.centerPos.x; });
  // The radius comes from heighestDistance, so it can be set only after all vertices have been
  // added.
  if (radiusFromVertices) {
    for (Ring& r : rings) r.SetRadius(r.heighestDistance - margin);
  }
  return rings;
}

float Cross2(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

}  // namespace

// Takes the mesh's present vertices as the rest shape that later edits start from, so it must run
// on the uncut blank. The layout is kept only if its vertex and slice counts agree with the mesh
// and the rings found; otherwise layout_ stays default-built, and the methods that address rows
// test valid() first.
void LatheRings::Build(const Mesh& mesh, float tolerance, float startRadius, BlankLayout layout) {
  initial_ = mesh.vertices();
  startRadius_ = startRadius;
  rings_ = GroupRings(initial_, tolerance, startRadius, false, 0.0f);
  previousRadius_.assign(rings_.size(), startRadius);
  editable_.clear();
  editable_.reserve(rings_.size());
  layout_ = {};
  if (layout.valid() && static_cast<std::size_t>(layout.vertexCount()) == initial_.size() &&
      static_cast<int>(rings_.size()) == layout.slices) {
    layout_ = layout;
  }
}

std::vector<Ring> LatheRings::BuildTargetRings(const Mesh& target, float tolerance, float margin) {
  return GroupRings(target.vertices(), tolerance, 0.0f, true, margin);
}

// Finds the rings strictly between x - half and x + half by binary search, which relies on the
// sorted order. The result is a half-open index range: centres 0, 1, 2, 3, 4 with x = 2 and half =
// 1 give {2, 3}, ring 2 alone. A half that is zero, negative or NaN gives an empty range, which
// also keeps Cut from dividing by zero.
std::pair<int, int> LatheRings::RangeUnder(float x, float half) const noexcept {
  if (!(half > 0.0f)) return {0, 0};
  auto first = std::upper_bound(rings_.begin(), rings_.end(), x - half,
                                [](float v, const Ring& r) { return v < r.centerPos.x; });
  // upper_bound leaves rings exactly at x - half out (strictly within).
  auto last = std::lower_bound(first, rings_.end(), x + half,
                               [](const Ring& r, float v) { return r.centerPos.x < v; });
  return {static_cast<int>(first - rings_.begin()), static_cast<int>(last - rings_.begin())};
}

// Lowers each ring under the blade to the blade's profile and never raises one. With depth 0.5, h
// 0.1 and half 0.2, a ring 0.1 from the blade has u = 0.5; if the curve gives 0.5 there, the
// target is 0.45. A radius of 0.6 drops to 0.45, while 0.4 is left alone and not listed. Returns
// whether a ring changed.
bool LatheRings::Cut(float bladeX, float half, float depth, float h, const AnimationCurve& shape) {
  editable_.clear();
  const auto [first, last] = RangeUnder(bladeX, half);
  for (int i = first; i < last; ++i) {
    Ring& ring = rings_[static_cast<std::size_t>(i)];
    const float u = std::abs(ring.centerPos.x - bladeX) / half;
    const float target = depth - h * shape.Evaluate(u);
    if (ring.Radius() > target) {
      previousRadius_[static_cast<std::size_t>(i)] = ring.Radius();
      ring.SetRadius(target);
      editable_.push_back(i);
    }
  }
  return !editable_.empty();
}

// Pulls rings above the threshold toward the average of their neighbourhood, downward only. With
// sharpness 2, ring 2 averages rings 0 to 3: radii 0.4, 0.4, 0.6, 0.4 give 0.45, and t = 0.5 takes
// 0.6 to 0.525. The sweep works in place, so rings already lowered count in later averages. True
// means a ring above the threshold was in reach, even if its radius stayed the same.
bool LatheRings::Smooth(float bladeX, float reach, float threshold, float t, int sharpness) {
  editable_.clear();
  const int count = static_cast<int>(rings_.size());
  const auto [first, last] = RangeUnder(bladeX, reach);
  t = std::clamp(t, 0.0f, 1.0f);
  for (int i = first; i < last; ++i) {
    Ring& ring = rings_[static_cast<std::size_t>(i)];
    if (!(ring.Radius() > threshold)) continue;
    previousRadius_[static_cast<std::size_t>(i)] = ring.Radius();
    if (i - sharpness >= 0) {
      float sum = 0.0f;
      int n = 0;
      for (int k = i - sharpness; k < std::min(i + sharpness, count); ++k) {
        sum += rings_[static_cast<std::size_t>(k)].Radius();
        ++n;
      }
      // A sharpness of 0 leaves the window empty; the ring's own radius then stands in and nothing
      // changes.
      const float avg = n > 0 ? sum / static_cast<float>(n) : ring.Radius();
      if (avg < ring.Radius()) ring.SetRadius(ring.Radius() + (avg - ring.Radius()) * t);
    }
    editable_.push_back(i);
  }
  return !editable_.empty();
}

void LatheRings::ApplyEdited(Mesh& mesh, bool ignoreRadius) {
  if (editable_.empty()) return;
  std::span<Vec3> vertices = mesh.mutableVertices();
  // Ring indices and rest positions belong to the mesh given to Build, so a mesh of another size
  // is left alone.
  if (vertices.size() != initial_.size()) return;
  int lo = editable_.front();
  int hi = editable_.front();
  for (int i : editable_) {
    const Ring& ring = rings_[static_cast<std::size_t>(i)];
    // Gets the rest positions and the radius before the edit as well as the current vertices,
    // which is why Cut and Smooth store previousRadius_ before they set a new radius.
    ring.ApplyRingRadius(vertices, initial_, ignoreRadius,
                         previousRadius_[static_cast<std::size_t>(i)]);
    lo = std::min(lo, i);
    hi = std::max(hi, i);
  }
  RefreshNormals(mesh, lo, hi);
}

void LatheRings::RefreshNormals(Mesh& mesh, int firstRing, int lastRing) const {
  if (!layout_.valid() || mesh.normals().size() != initial_.size()) {
    mesh.RecalculateNormals();
    return;
  }
  // Ring k is slice row firstSliceRow + k; its neighbours' normals depend on it too. The end
  // slices also carry the discs' rims.
  int firstRow = layout_.firstSliceRow() + firstRing - 1;
  // Rings 3 to 5 refresh slice rows 2 to 6, counted from the first slice row.
  int lastRow = layout_.firstSliceRow() + lastRing + 1;
  if (firstRing == 0) firstRow = 0;
  if (lastRing == layout_.slices - 1) lastRow = layout_.rows() - 1;
  RecalculateBlankNormals(layout_, mesh.vertices(), mesh.mutableNormals(), firstRow, lastRow);
  // Only these rows changed: the GPU copy is refreshed for them alone.
  const auto cols = static_cast<std::size_t>(layout_.columns());
  const auto from = static_cast<std::size_t>(std::max(firstRow, 0));
  const auto to = static_cast<std::size_t>(std::min(lastRow, layout_.rows() - 1) + 1);
  // Takes a first vertex and a count: rows 4 to 8 of 33 columns start at vertex 132 and cover 165.
  mesh.MarkVerticesModified(from * cols, (to - from) * cols);
}

// Compares every 32nd vertex with the one at the same index in the target, so both meshes must
// list their vertices in the same order and share a space. The result is 1 minus the mean
// distance: 0.08 gives 0.92, and a mean above 1 gives a negative value. With no vertices it is 0.
float LatheRings::Match(const Mesh& blank, const Mesh& target) {
  const auto& b = blank.vertices();
  const auto& t = target.vertices();
  const std::size_t n = std::min(b.size(), t.size());
  double sum = 0.0;
  std::size_t samples = 0;
  for (std::size_t i = 0; i < n; i += 32) {
    sum += glm::length(t[i] - b[i]);
    ++samples;
  }
  if (samples == 0) return 0.0f;
  return 1.0f - static_cast<float>(sum / static_cast<double>(samples));
}

// Gives the distance from the axis to the surface for one ray per degree on the slice nearest x,
// read from the mesh's current vertices, so edits must be applied first. Returns false and leaves
// out untouched when the layout or the vertex count does not fit.
bool LatheRings::AnalyticOutline(const Mesh& mesh, float x, float offset, Outline& out) const {
  if (!layout_.valid() || rings_.empty() || mesh.vertexCount() != initial_.size()) return false;
  // The slice nearest x.
  int nearest = 0;
  for (int i = 1; i < static_cast<int>(rings_.size()); ++i) {
    if (std::abs(rings_[static_cast<std::size_t>(i)].centerPos.x - x) <
        std::abs(rings_[static_cast<std::size_t>(nearest)].centerPos.x - x)) {
      nearest = i;
    }
  }
  const int cols = layout_.columns();
  const int seg = layout_.segments;
  const auto& v = mesh.vertices();
  const std::size_t rowStart = static_cast<std::size_t>((layout_.firstSliceRow() + nearest) * cols);
  const float step = 2.0f * kPi / static_cast<float>(seg);
  for (int deg = 0; deg < kOutlineRays; ++deg) {
    const float phi = static_cast<float>(deg) * kPi / 180.0f;
    const Vec2 d(std::cos(phi), std::sin(phi));  // (z, y)
    // Assumes column j lies at angle j * step from z toward y. With 32 segments a step is 11.25
    // degrees, so the ray at 50 degrees crosses the edge from column 4 to 5. The clamp keeps j + 1
    // within the row if rounding reaches the last column.
    int j = static_cast<int>(std::floor(phi / step));
    j = std::clamp(j, 0, seg - 1);
    const Vec3 a3 = v[rowStart + static_cast<std::size_t>(j)];
    const Vec3 b3 = v[rowStart + static_cast<std::size_t>(j + 1)];
    const Vec2 a(a3.z, a3.y);
    const Vec2 e = Vec2(b3.z, b3.y) - a;
    const float denom = Cross2(d, e);
    float dist = 0.0f;
    if (std::abs(denom) > 1e-12f) {
      // Solves d * dist = a + e * s for dist by crossing both sides with e. For an edge from (1,
      // 0) to (0, 1) and a ray at 45 degrees this is 1 / 1.414, about 0.707, the true chord
      // distance and not the corner radius of 1.
      dist = Cross2(a, e) / denom;
    } else {
      // An edge of no length or one parallel to the ray has no single crossing, so the distance of
      // its first corner is used.
      dist = glm::length(a);
    }
    out[static_cast<std::size_t>(deg)] = std::max(dist, 0.0f) + offset;
  }
  return true;
}

}  // namespace cw
