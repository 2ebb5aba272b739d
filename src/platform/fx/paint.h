#pragma once
// Wax painting: sphere brushes that paint vertex colours into a surface mesh.
//
//   SpherePainter     a brush: colour, radius (world units) and hardness. Put it on an object
//                     with a ParticleSystem (collisions on) and every particle that hits a
//                     PaintableSurface paints there.
//   PaintableSurface  on an object with a MeshFilter (and usually a MeshCollider, so particles
//                     can hit it). Painting writes vertex colours into the filter's own copy of
//                     the mesh (MeshFilter::mesh()), so a mesh shared with other objects is never
//                     touched.
//
// A hit at a world point changes every vertex whose transformed (world) position lies strictly
// within the radius: new = Lerp(old, colour, weight), where weight is 1 out to hardness * radius
// and falls smoothly to 0 at the radius. A uniform grid over the mesh's local vertex positions
// (rebuilt whenever the mesh's positions may have changed) keeps a hit to the nearby vertices.
//
// Colours change at once on the CPU side; the mesh's version is bumped once per frame for a
// surface that was painted (in the Physics stage, so the renderer uploads once however many hits
// the frame had). Flush() bumps it at once, for painting outside the frame loop.
//
// A disabled surface (or one on an inactive object) is frozen: hits change nothing. Clear still
// works on it, being the game's own reset.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/fx/effects.h"
#include "platform/base/mathf.h"
#include "platform/mesh/mesh.h"
#include "platform/core/object.h"
#include "platform/core/world.h"

namespace cw {

class SpherePainter : public Component {
  CW_COMPONENT(SpherePainter)
 public:
  SpherePainter() = default;
  SpherePainter(const SpherePainter&) = default;

  Color color() const noexcept { return color_; }
  void SetColor(Color color) noexcept { color_ = color; }
  float radius() const noexcept { return radius_; }
  // Negative and non-finite radii are taken as 0 (the brush paints nothing).
  void SetRadius(float radius) noexcept;
  // Share of the radius painted at full strength, in [0,1]: 0 a soft brush, 1 a hard edge.
  float hardness() const noexcept { return hardness_; }
  void SetHardness(float hardness) noexcept;

 private:
  Color color_ = Color::white();
  float radius_ = 0.1f;
  float hardness_ = 0.5f;
};

// Weight of a brush of `radius` and `hardness` at `distance` from its centre: 1 inside
// hardness * radius, a smooth fall to 0 at the radius, 0 from there on.
float PaintFalloff(float distance, float radius, float hardness);

class PaintableSurface : public Component, public ParticleCollisionListener {
  CW_COMPONENT(PaintableSurface)
 public:
  PaintableSurface() = default;
  // The copy starts without a mesh of its own; it takes its filter's on first use.
  PaintableSurface(const PaintableSurface& other);
  ~PaintableSurface() override;

  // Paints with the painter's colour, radius and hardness. Nothing happens for a disabled
  // painter or a frozen surface. Returns whether any vertex changed.
  bool Paint(const SpherePainter& painter, Vec3 worldPoint);
  bool PaintAt(Vec3 worldPoint, float radius, Color color, float hardness = 0.5f);
  // Every vertex this colour (also on a frozen surface).
  void Clear(Color color);
  // Share of the vertices whose colour is within `tolerance` of `color` on every channel
  // (alpha included), in [0,1]; 0 without a mesh.
  float CoverageOf(Color color, float tolerance = 0.05f) const;

  // The mesh being painted (the filter's own copy), made on first use; nullptr without a
  // MeshFilter or mesh.
  std::shared_ptr<Mesh> paintedMesh();
  // Bumps the mesh's version now if anything was painted since the last bump.
  void Flush();
  bool hasPendingChanges() const noexcept { return dirty_; }

  void OnParticleCollision(GameObject& other) override;

 private:
  struct VertexGrid {
    Vec3 origin{0.0f};
    float cellSize = 1.0f;
    int dims[3] = {1, 1, 1};
    std::vector<std::uint32_t> cellStart;  // dims product + 1 offsets into `vertices`
    std::vector<std::uint32_t> vertices;   // vertex indices sorted by cell
  };

  bool Frozen() const;
  Mesh* PrepareMesh();
  void RebuildGrid(const Mesh& mesh);
  void MarkDirty();

  std::shared_ptr<Mesh> mesh_;
  std::uint64_t gridVersion_ = 0;  // mesh version the grid was built for (0: none yet)
  std::size_t gridVertexCount_ = 0;
  VertexGrid grid_;
  std::vector<std::uint32_t> cellOf_, fill_;  // scratch of RebuildGrid
  bool dirty_ = false;
};

// Bumps the version of every surface painted this frame, once, in the Physics stage.
class PaintService : public WorldService {
 public:
  void OnStage(FrameStage stage) override;
  void Add(PaintableSurface& surface);

 private:
  std::vector<Ref<PaintableSurface>> pending_;
  std::vector<Ref<PaintableSurface>> flushing_;  // reused every frame
};

}  // namespace cw
