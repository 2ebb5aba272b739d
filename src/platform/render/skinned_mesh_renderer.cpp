/*
 * Hands the renderer either the shared mesh itself or a copy morphed on the CPU. The setters only
 * flag changed weights; currentMesh() rebuilds the copy when it is next asked for, and the bounds
 * and render queries both go through it, so they use the same pose. BakeMesh() morphs into the
 * caller's mesh and leaves the cached copy alone.
 */
#include "platform/render/skinned_mesh_renderer.h"

#include <algorithm>
#include <string>

#include "platform/base/log.h"

namespace cw {

SkinnedMeshRenderer::SkinnedMeshRenderer(const SkinnedMeshRenderer& other)
    : Renderer(other), mesh_(other.mesh_), weights_(other.weights_) {}

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  // Weights follow the shape index: {10, 20, 30} on a mesh with two shapes becomes {10, 20}. Added
  // shapes start at 0, and a null mesh empties the list.
  weights_.resize(mesh_ ? static_cast<std::size_t>(mesh_->blendShapeCount()) : 0, 0.0f);
  weightsChanged_ = true;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (!mesh_ || index < 0 || index >= mesh_->blendShapeCount()) {
    Debug::LogWarning("SkinnedMeshRenderer: no blend shape " + std::to_string(index), this);
    return;
  }
  // The list was sized when the mesh was set; grow it if the mesh has more shapes by now, so the
  // write below stays in range.
  if (weights_.size() < static_cast<std::size_t>(mesh_->blendShapeCount())) {
    weights_.resize(static_cast<std::size_t>(mesh_->blendShapeCount()), 0.0f);
  }
  if (weights_[static_cast<std::size_t>(index)] == weight) return;
  weights_[static_cast<std::size_t>(index)] = weight;
  weightsChanged_ = true;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= weights_.size()) return 0.0f;
  return weights_[static_cast<std::size_t>(index)];
}

bool SkinnedMeshRenderer::AnyWeight() const {
  return std::any_of(weights_.begin(), weights_.end(), [](float w) { return w != 0.0f; });
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
  if (!mesh_) {
    out.Clear();
    return;
  }
  ApplyBlendShapes(*mesh_, weights_, out);
}

std::shared_ptr<const Mesh> SkinnedMeshRenderer::currentMesh() const {
  if (!mesh_) return nullptr;
  if (!AnyWeight()) return mesh_;
  if (!morphed_) {
    morphed_ = Mesh::Create(mesh_->name + " (Morphed)");
    morphed_->MarkDynamic();
    weightsChanged_ = true;
  }
  // The id catches a different base mesh, the version a change within the same one.
  if (weightsChanged_ || morphedFromId_ != mesh_->id() || morphedFromVersion_ != mesh_->version()) {
    ApplyBlendShapes(*mesh_, weights_, *morphed_);
    morphedFromId_ = mesh_->id();
    morphedFromVersion_ = mesh_->version();
    weightsChanged_ = false;
  }
  return morphed_;
}

bool SkinnedMeshRenderer::GetBoundsPiece(RenderPiece& out) const {
  std::shared_ptr<const Mesh> mesh = currentMesh();
  if (!mesh || mesh->vertexCount() == 0) return false;
  out.mesh = std::move(mesh);
  out.objectToWorld = transform().localToWorldMatrix();
  return true;
}

bool SkinnedMeshRenderer::GetRenderPiece(const RenderView&, RenderPiece& out) {
  return GetBoundsPiece(out);
}

}  // namespace cw
