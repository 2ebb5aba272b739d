#pragma once
// A sprite (or a plain colour) drawn in a UI rect.
//
//   Simple   the sprite stretched over the rect (or fitted, with preserveAspect)
//   Sliced   nine-slice: the sprite's border keeps its size, the middle stretches
//   Filled   a part of the sprite: fillAmount of it from fillOrigin, horizontally,
//            vertically or radially (a quarter, half or full turn)
//
// Sliced borders are the sprite's border pixels at 100 pixels per unit, divided by
// pixelsPerUnitMultiplier (2 halves the corners).

#include <memory>

#include "platform/render/texture.h"
#include "platform/ui/ui_graphic.h"

namespace cw {

class Image final : public Graphic {
  CW_COMPONENT(Image)

 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // fillOrigin values per fill method.
  enum class OriginHorizontal { Left = 0, Right = 1 };
  enum class OriginVertical { Bottom = 0, Top = 1 };
  enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
  enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
  enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  Image() = default;
  Image(const Image&) = default;

  // nullptr draws the plain colour.
  std::shared_ptr<Sprite> sprite;
  Type type = Type::Simple;
  bool preserveAspect = false;
  bool fillCenter = true;  // Sliced: draw the middle
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1.0f;  // clamped to [0,1] when drawn
  float pixelsPerUnitMultiplier = 1.0f;

  template <class E>
  void SetFillOrigin(E origin) {
    fillOrigin = static_cast<int>(origin);
  }

  // The sprite's size in canvas units (zero without a sprite).
  Vec2 preferredSize() const;
  // Sizes the rect to the sprite.
  void SetNativeSize();
  float PreferredSize(int axis) const override { return preferredSize()[axis]; }

  void PopulateMesh(UiMesh& mesh, const Rect& rect, float pixelScale) const override;

 private:
  void AddSliced(UiMesh& mesh, const Rect& rect, Color color) const;
  void AddFilled(UiMesh& mesh, const Rect& rect, Vec4 uv, Color color) const;
  void AddRadial(UiMesh& mesh, const Rect& rect, Vec4 uv, Color color, float amount) const;
};

}  // namespace cw
