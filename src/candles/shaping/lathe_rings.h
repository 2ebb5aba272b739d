#pragma once
// The rings of a lathe blank and everything done to them, in the blank's local space: cutting
// under a blade, torch smoothing, writing the radii back into the mesh, the match against a
// target and the cross-section outline. Kept apart from the MeshModifier component so it can be
// driven (and measured) without a scene.
//
// Rings are kept sorted by their centre x, so the rings under a blade are found by a binary
// search and a cutting frame costs O(k * M) for the k rings under the blade (M vertices each),
// not the whole mesh. Nothing here allocates after Build.

#include <array>
#include <span>
#include <vector>

#include "candles/shaping/blank_mesh.h"
#include "candles/shaping/ring.h"
#include "platform/base/curve.h"

namespace cw {

class Mesh;

class LatheRings {
 public:
  static constexpr int kOutlineRays = 360;
  using Outline = std::array<float, kOutlineRays>;

  // Groups the mesh's vertices into rings: a vertex joins the first ring whose centre x is
  // strictly within `tolerance` of its own, or starts a new ring (radius `startRadius`, centre
  // (x, 0, 0)). The rings end up sorted along x. `layout` (when valid and matching the mesh)
  // lets the normals of cut rows be refreshed locally; otherwise the whole mesh's normals are
  // recalculated after a change.
  void Build(const Mesh& mesh, float tolerance, float startRadius, BlankLayout layout = {});
  // Rings of a target mesh: each ring's radius is the largest distance of its vertices from
  // the axis, less `margin`.
  static std::vector<Ring> BuildTargetRings(const Mesh& target, float tolerance, float margin);

  const std::vector<Ring>& rings() const noexcept { return rings_; }
  std::vector<Ring>& mutableRings() noexcept { return rings_; }
  const std::vector<Vec3>& initialVertices() const noexcept { return initial_; }
  float startRadius() const noexcept { return startRadius_; }
  // The rings the last Cut or Smooth touched, in x order.
  std::span<const int> editableRings() const noexcept { return editable_; }

  // Index range [first, last) of the rings whose centre x is strictly within `half` of x.
  std::pair<int, int> RangeUnder(float x, float half) const noexcept;

  // Cuts every ring under the blade (centre x within `half` of bladeX) down to
  // depth - h * shape(|dx| / half). Never raises a ring and never goes below 0. A blade of no
  // width cuts nothing. Returns whether any ring was cut.
  bool Cut(float bladeX, float half, float depth, float h, const AnimationCurve& shape);
  // One torch frame: every ring within `reach` of bladeX and above `threshold` moves toward the
  // mean radius of its neighbours [i - sharpness, i + sharpness - 1] by `t` (0..1) of the way,
  // only ever down. Rings whose neighbourhood starts before the first ring keep their radius
  // but count as touched. Returns whether any ring was touched.
  bool Smooth(float bladeX, float reach, float threshold, float t, int sharpness);

  // Moves the vertices of the last touched rings to their radii (ignoreRadius: scaled about
  // the axis, as the torch does) and refreshes their normals; the mesh's vertex data is marked
  // changed once.
  void ApplyEdited(Mesh& mesh, bool ignoreRadius);

  // 1 - the mean distance between target vertex i and blank vertex i over every 32nd vertex of
  // the vertices both meshes have. 0 when there is nothing to compare. Not clamped.
  static float Match(const Mesh& blank, const Mesh& target);

  // The distance from the axis to the surface of the ring nearest x at each whole degree
  // (direction (0, sin, cos)), plus `offset`; exact against the ring's polygon. Needs the
  // layout; false without it.
  bool AnalyticOutline(const Mesh& mesh, float x, float offset, Outline& out) const;

 private:
  void RefreshNormals(Mesh& mesh, int firstRing, int lastRing) const;

  std::vector<Ring> rings_;
  std::vector<float> previousRadius_;
  std::vector<int> editable_;
  std::vector<Vec3> initial_;
  BlankLayout layout_;
  float startRadius_ = 0.0f;
};

}  // namespace cw
