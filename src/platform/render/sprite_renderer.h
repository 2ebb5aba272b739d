#pragma once
// Draws a sprite as a quad in the object's XY plane, facing -Z (towards a camera looking along
// +Z), sized from the sprite's pixel rectangle and pixels-per-unit and placed by its pivot.

#include <memory>

#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace cw {

class SpriteRenderer : public Renderer {
  CW_COMPONENT(SpriteRenderer)
 public:
  // Starts with the shared default "Sprite" material (transparent, unlit, two-sided).
  SpriteRenderer();
  SpriteRenderer(const SpriteRenderer& other);

  std::shared_ptr<Sprite> sprite;
  // Multiplies the texture, alpha included.
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;

  // The material every SpriteRenderer starts with.
  static std::shared_ptr<Material> DefaultMaterial();

  bool GetRenderPiece(const RenderView& view, RenderPiece& out) override;

 protected:
  bool GetBoundsPiece(RenderPiece& out) const override;

 private:
  const Mesh* Quad() const;

  struct QuadKey {
    Vec4 rect{0.0f};
    Vec4 uv{0.0f};
    Vec2 pivot{0.0f};
    float pixelsPerUnit = 0.0f;
    bool flipX = false;
    bool flipY = false;
    bool operator==(const QuadKey&) const = default;
  };
  mutable std::shared_ptr<Mesh> quad_;
  mutable QuadKey key_;
};

}  // namespace cw
