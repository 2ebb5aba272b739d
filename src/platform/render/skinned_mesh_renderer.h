#pragma once
// Draws a mesh morphed by its blend shapes on the CPU (weights 0..100 per shape).

#include <memory>
#include <vector>

#include "platform/render/renderer.h"

namespace cw {

class SkinnedMeshRenderer : public Renderer {
  CW_COMPONENT(SkinnedMeshRenderer)
 public:
  SkinnedMeshRenderer() = default;
  // The copy keeps the weights and makes its own morphed mesh.
  SkinnedMeshRenderer(const SkinnedMeshRenderer& other);

  std::shared_ptr<Mesh> sharedMesh() const { return mesh_; }
  // Keeps the weights of shapes that still exist.
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);

  // Weight of shape `index` (0 = none, 100 = fully applied). An index the mesh does not have is
  // ignored (with a warning) / reads as 0.
  void SetBlendShapeWeight(int index, float weight);
  float GetBlendShapeWeight(int index) const;

  // The current morphed pose into `out` (a static mesh without blend shapes).
  void BakeMesh(Mesh& out) const;
  // The mesh as drawn: the morphed pose (the shared mesh itself while every weight is 0).
  std::shared_ptr<const Mesh> currentMesh() const;

  bool GetRenderPiece(const RenderView& view, RenderPiece& out) override;

 protected:
  bool GetBoundsPiece(RenderPiece& out) const override;

 private:
  bool AnyWeight() const;

  std::shared_ptr<Mesh> mesh_;
  std::vector<float> weights_;
  // The morphed pose, remade only when the weights or the base mesh changed.
  mutable std::shared_ptr<Mesh> morphed_;
  mutable std::uint64_t morphedFromVersion_ = 0;
  mutable std::uint64_t morphedFromId_ = 0;
  mutable bool weightsChanged_ = true;
};

}  // namespace cw
