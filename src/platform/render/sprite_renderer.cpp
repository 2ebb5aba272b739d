/*
 * Builds a quad for the sprite and caches it until its shape or texture coordinates change. Both
 * piece queries go through Quad(), which compares the current values with those last built; colour
 * and transform are not compared because they travel in the piece.
 */
#include "platform/render/sprite_renderer.h"

#include <algorithm>

namespace cw {

SpriteRenderer::SpriteRenderer() {
  SetSharedMaterial(DefaultMaterial());
}

// Leaves quad_ and key_ at their defaults so the copy builds its own quad; with a shared one, a
// flip on either renderer would rewrite the other's mesh.
SpriteRenderer::SpriteRenderer(const SpriteRenderer& other)
    : Renderer(other),
      sprite(other.sprite),
      color(other.color),
      flipX(other.flipX),
      flipY(other.flipY) {}

std::shared_ptr<Material> SpriteRenderer::DefaultMaterial() {
  static const std::shared_ptr<Material> material = [] {
    auto m = Material::Create("Sprite");
    m->name = "Sprite-Default";
    return m;
  }();
  return material;
}

const Mesh* SpriteRenderer::Quad() const {
  if (!sprite || !sprite->texture) return nullptr;
  QuadKey key{sprite->pixelRect(),   sprite->uv(), sprite->pivot,
              sprite->pixelsPerUnit, flipX,        flipY};
  if (quad_ && key == key_) return quad_.get();
  key_ = key;
  if (!quad_) quad_ = Mesh::Create("Sprite Quad");
  // The lower limit avoids a division by zero. A 200x100 rect at 100 pixels per unit with pivot
  // (0.5, 0.5) gives w = 2, h = 1 and the corner (-1, -0.5).
  const float ppu = std::max(key.pixelsPerUnit, 1e-4f);
  const float w = key.rect.z / ppu;
  const float h = key.rect.w / ppu;
  const float x0 = -key.pivot.x * w;
  const float y0 = -key.pivot.y * h;
  Vec4 uv = key.uv;
  // Only texture coordinates swap, so the outline stays put even with an off-centre pivot.
  if (flipX) std::swap(uv.x, uv.z);
  if (flipY) std::swap(uv.y, uv.w);
  quad_->Clear();
  quad_->SetVertices({{x0, y0, 0}, {x0 + w, y0, 0}, {x0 + w, y0 + h, 0}, {x0, y0 + h, 0}});
  quad_->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
  quad_->SetUVs({{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}});
  // Wound so that the outward normal is -Z.
  quad_->SetTriangles({0, 2, 1, 0, 3, 2});
  return quad_.get();
}

bool SpriteRenderer::GetBoundsPiece(RenderPiece& out) const {
  if (Quad() == nullptr) return false;
  out.mesh = quad_;
  out.objectToWorld = transform().localToWorldMatrix();
  out.tint = color;
  out.mainTexture = sprite->texture;
  return true;
}

bool SpriteRenderer::GetRenderPiece(const RenderView&, RenderPiece& out) {
  return GetBoundsPiece(out);
}

}  // namespace cw
