/*
 * Measures the mesh bounds once in Awake and derives from them the two values the glow shader
 * takes. SendInfoToShader does nothing until that measuring has succeeded; later sends follow the
 * object's current transform but keep the size taken at the start.
 */
#include "waxmold/candel_height_asigner.h"

#include "platform/base/log.h"
#include "platform/mesh/mesh.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace cw {

void CandelHeightAsigner::Awake() {
  std::shared_ptr<Mesh> mesh;
  if (const auto* filter = GetComponent<MeshFilter>()) {
    mesh = filter->sharedMesh();
  } else if (const auto* skinned = GetComponent<SkinnedMeshRenderer>()) {
    mesh = skinned->sharedMesh();
  }
  if (!mesh) {
    Debug::LogWarning("CandelHeightAsigner: no mesh to measure", this);
    return;
  }
  const Bounds bounds = mesh->bounds();
  centerPos_ = bounds.center;
  extends_ = bounds.extents;
  // Extents are half sizes: an extent of 0.5 at local scale 3 gives a size of 3.
  size_ = bounds.extents * 2.0f * transform().localScale();
  measured_ = true;
  SendInfoToShader();
}

void CandelHeightAsigner::Update() {
  if (updatePositions) SendInfoToShader();
}

void CandelHeightAsigner::SendInfoToShader() {
  if (!measured_) return;
  // The point starts at the bounds centre and is pushed out to the chosen face: with centre y 1
  // and extent y 2, AlongY starts at local y 3.
  Vec3 local = centerPos_;
  float high = 0.0f;
  switch (glowDir) {
    case GlowDir::AlongX:
      local.x = centerPos_.x - extends_.x;
      high = size_.x;
      break;
    case GlowDir::AlongY:
      local.y = centerPos_.y + extends_.y;
      high = size_.y;
      break;
    case GlowDir::AlongZ:
      local.z = centerPos_.z + extends_.z;
      high = size_.z;
      break;
    case GlowDir::AlongXYZ:
      local = centerPos_ + extends_;
      // The reach is the box diagonal: a size of (2, 3, 6) gives 7.
      high = glm::length(size_);
      break;
  }
  glowPos_ = transform().TransformPoint(local);
  Renderer* renderer = GetComponent<Renderer>();
  if (renderer == nullptr) return;
  const auto& materials = renderer->materials();
  if (materialIndex < 0 || materialIndex >= static_cast<int>(materials.size()) ||
      !materials[static_cast<std::size_t>(materialIndex)]) {
    return;
  }
  Material& material = *materials[static_cast<std::size_t>(materialIndex)];
  material.SetFloat("_High", high);
  material.SetVector("_GlowPos", Vec4(glowPos_, 0.0f));
}

CW_REGISTER_COMPONENT(CandelHeightAsigner);

}  // namespace cw
