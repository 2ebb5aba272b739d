#pragma once
// The base of everything that draws in the world: which materials it draws with and where.
//
// Shared materials are the ones assigned; material()/materials() give this renderer its own
// copies, made on first access, so changing them affects only this renderer (the copies stay
// this renderer's until materials are assigned again). Submesh i draws with material i;
// submeshes without a material are not drawn, extra materials are ignored.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/bounds.h"
#include "platform/core/object.h"
#include "platform/mesh/mesh.h"
#include "platform/render/material.h"

namespace cw {

// What the render system asks a renderer for while it builds a camera's draw list.
struct RenderView {
  Vec3 cameraPosition{0.0f};
  Vec3 cameraForward{0.0f, 0.0f, 1.0f};
  bool orthographic = false;
};

// The mesh a renderer draws this frame and how.
struct RenderPiece {
  std::shared_ptr<const Mesh> mesh;
  Mat4 objectToWorld{1.0f};
  Color tint = Color::white();
  // Replaces the materials' "_MainTex" (sprites).
  std::shared_ptr<Texture2D> mainTexture;
};

class Renderer : public Component {
 public:
  std::shared_ptr<Material> sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const noexcept {
    return materials_;
  }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

  // This renderer's own copy of the first material (nullptr when it has none).
  std::shared_ptr<Material> material();
  // This renderer's own copies of every material.
  const std::vector<std::shared_ptr<Material>>& materials();
  // Assigns a material as this renderer's own (no copy is made of it).
  void SetMaterial(std::shared_ptr<Material> material);

  // Among transparent draws of the same queue, lower orders draw first.
  int sortingOrder = 0;
  // The main directional light's shadow: opaque draws of this renderer cast it, and this
  // renderer's surfaces are darkened by it.
  bool castShadows = true;
  bool receiveShadows = true;

  // World-space box around what this renderer draws (an empty box at its position when it
  // draws nothing).
  Bounds bounds() const;

  // Called by the render system while building a draw list; false when there is nothing to
  // draw. Trails build their camera-facing strip here.
  virtual bool GetRenderPiece(const RenderView& view, RenderPiece& out) = 0;

 protected:
  Renderer() = default;
  // A copy shares the original's materials; its own copies are made again on access.
  Renderer(const Renderer& other);
  // The piece bounds() measures (the mesh as last drawn, for trails).
  virtual bool GetBoundsPiece(RenderPiece& out) const = 0;

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> owned_;  // materials_[i] is this renderer's own copy
};

// The mesh an object draws (read by MeshRenderer, later by mesh colliders).
class MeshFilter : public Component {
  CW_COMPONENT(MeshFilter)
 public:
  std::shared_ptr<Mesh> sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    owned_ = false;
  }
  // This filter's own copy of the mesh, made on first access (nullptr without a mesh).
  std::shared_ptr<Mesh> mesh();

  MeshFilter() = default;
  MeshFilter(const MeshFilter& other) : Component(other), mesh_(other.mesh_) {}

 private:
  std::shared_ptr<Mesh> mesh_;
  bool owned_ = false;
};

// Draws the object's MeshFilter mesh.
class MeshRenderer : public Renderer {
  CW_COMPONENT(MeshRenderer)
 public:
  MeshRenderer() = default;
  MeshRenderer(const MeshRenderer&) = default;
  bool GetRenderPiece(const RenderView& view, RenderPiece& out) override;

 protected:
  bool GetBoundsPiece(RenderPiece& out) const override;
};

}  // namespace cw
