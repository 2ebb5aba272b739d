#pragma once
// What UI elements draw. A Graphic fills a mesh in its own rect space each frame;
// the UI overlay moves it to the screen, applies canvas-group alpha and clipping
// and batches it. Mesh effects on the same object (Shadow, Outline) change the
// mesh before it is drawn.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/base/rect.h"
#include "platform/render/ui_draw.h"
#include "platform/ui/ui_component.h"

namespace cw {

class RectTransform;
class Canvas;

// Triangles of one graphic in its rect space, and the texture they sample.
struct UiMesh {
  std::vector<UiVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::shared_ptr<Texture2D> texture;  // nullptr: plain colour
  bool alphaOnlyTexture = false;

  void Clear();
  bool empty() const noexcept { return indices.empty(); }
  std::uint32_t AddVertex(Vec2 position, Vec2 uv, Color color);
  // Corners bottom-left, top-left, top-right, bottom-right.
  void AddQuad(const Vec2 (&positions)[4], const Vec2 (&uvs)[4], Color color);
  // Axis-aligned quad with the uv rect (u0, v0, u1, v1).
  void AddRect(const Rect& r, Vec4 uv, Color color);
  // A convex polygon as a fan from its first point.
  void AddFan(std::span<const Vec2> points, std::span<const Vec2> uvs, Color color);
};

// One graphic draws per object: the first enabled one.
class Graphic : public UiComponent {
 public:
  UiKind uiKind() const noexcept override { return UiKind::Graphic; }

  Color color = Color::white();
  // False: the pointer goes through this graphic.
  bool raycastTarget = true;

  // Fills `mesh` for the rect; pixelScale is how many screen pixels one rect unit
  // covers (text picks its glyph resolution from it).
  virtual void PopulateMesh(UiMesh& mesh, const Rect& rect, float pixelScale) const = 0;
  // The size the graphic asks a layout group for on axis 0 (width) or 1 (height).
  virtual float PreferredSize(int axis) const {
    (void)axis;
    return 0.0f;
  }

  // Tint set by a button's state (pressed, disabled); multiplies color when drawing.
  void SetTransitionTint(Color tint) noexcept { tint_ = tint; }
  Color transitionTint() const noexcept { return tint_; }
  // color * tint: the colour the vertices get.
  Color drawColor() const noexcept { return color * tint_; }

  RectTransform& rectTransform() const;
  Canvas* canvas() const;

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;
  void Awake() override;

 private:
  Color tint_ = Color::white();
};

// Changes a graphic's mesh before drawing.
class UiMeshEffect : public UiComponent {
 public:
  UiKind uiKind() const noexcept override { return UiKind::MeshEffect; }
  virtual void ModifyMesh(UiMesh& mesh) const = 0;

 protected:
  UiMeshEffect() = default;
  UiMeshEffect(const UiMeshEffect&) = default;
};

// A copy of the mesh drawn underneath, offset and in one colour.
class Shadow : public UiMeshEffect {
  CW_COMPONENT(Shadow)

 public:
  Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
  Vec2 effectDistance{1.0f, -1.0f};
  // True: the copy's alpha is also multiplied by the graphic's.
  bool useGraphicAlpha = true;

  void ModifyMesh(UiMesh& mesh) const override;

 protected:
  // Appends one offset copy of the first `count` vertices (and their indices).
  void AddCopy(UiMesh& mesh, std::size_t vertexCount, std::size_t indexCount, Vec2 offset) const;
};

// Four offset copies (±x, ±y) under the mesh: an outline around text and shapes.
class Outline final : public Shadow {
  CW_COMPONENT(Outline)

 public:
  Outline() { effectDistance = Vec2(2.0f, -2.0f); }
  void ModifyMesh(UiMesh& mesh) const override;
};

}  // namespace cw
