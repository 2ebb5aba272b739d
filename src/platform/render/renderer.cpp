/*
 * Keeps a renderer's material list and gives out private copies on demand. The flags in owned_ run
 * parallel to materials_ and record which slots are already private, so every assignment must
 * update both. A copied renderer starts with all flags false, since it shares its materials with
 * the original. MeshRenderer supplies the mesh and matrix that both drawing and bounds() use.
 */
#include "platform/render/renderer.h"

namespace cw {

// --- Renderer ---------------------------------------------------------------------------

Renderer::Renderer(const Renderer& other)
    : Component(other),
      sortingOrder(other.sortingOrder),
      castShadows(other.castShadows),
      receiveShadows(other.receiveShadows),
      materials_(other.materials_),
      owned_(other.materials_.size(), false) {}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
  return materials_.empty() ? nullptr : materials_.front();
}

// Replaces only the first slot and leaves later ones alone; an empty list grows to one slot.
void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    owned_.push_back(false);
    return;
  }
  materials_.front() = std::move(material);
  owned_.front() = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  owned_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::material() {
  if (materials_.empty() || !materials_.front()) return nullptr;
  // Copies only once, so later calls return the same object and edits to it persist. From then on
  // sharedMaterial() returns the copy too, as both read the same slot.
  if (!owned_.front()) {
    auto copy = std::make_shared<Material>(*materials_.front());
    copy->name = materials_.front()->name + " (Instance)";
    materials_.front() = std::move(copy);
    owned_.front() = true;
  }
  return materials_.front();
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
  for (std::size_t i = 0; i < materials_.size(); ++i) {
    // Null slots stay null and unowned, which keeps the index of each material matched to its
    // submesh.
    if (owned_[i] || !materials_[i]) continue;
    auto copy = std::make_shared<Material>(*materials_[i]);
    copy->name = materials_[i]->name + " (Instance)";
    materials_[i] = std::move(copy);
    owned_[i] = true;
  }
  return materials_;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
  SetSharedMaterial(std::move(material));
  // SetSharedMaterial has just made sure that slot 0 exists and cleared its flag. Setting it again
  // stops material() from copying; a null material stays unowned.
  owned_.front() = materials_.front() != nullptr;
}

Bounds Renderer::bounds() const {
  RenderPiece piece;
  if (!GetBoundsPiece(piece) || !piece.mesh) {
    Bounds b;
    b.center = transform().position();
    return b;
  }
  return piece.mesh->bounds().Transformed(piece.objectToWorld);
}

// --- MeshFilter / MeshRenderer ---------------------------------------------------------

std::shared_ptr<Mesh> MeshFilter::mesh() {
  // SetSharedMesh clears the flag, so a newly assigned mesh is cloned again on the next call.
  if (mesh_ && !owned_) {
    mesh_ = mesh_->Clone();
    owned_ = true;
  }
  return mesh_;
}

bool MeshRenderer::GetBoundsPiece(RenderPiece& out) const {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  if (filter == nullptr) return false;
  std::shared_ptr<Mesh> mesh = filter->sharedMesh();
  // A mesh without vertices counts as nothing to draw, so bounds() falls back to the object's
  // position.
  if (!mesh || mesh->vertexCount() == 0) return false;
  out.mesh = std::move(mesh);
  out.objectToWorld = transform().localToWorldMatrix();
  return true;
}

bool MeshRenderer::GetRenderPiece(const RenderView&, RenderPiece& out) {
  return GetBoundsPiece(out);
}

}  // namespace cw
