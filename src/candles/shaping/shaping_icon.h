#pragma once
// A filled shape for the HUD (chisel blades, the reference candle): triangles in a box from
// `min` to `max`, fitted into the rectangle.

#include <vector>

#include "candles/shaping/shaping_types.h"
#include "platform/ui/ui.h"

namespace cw {

class ShapingIcon final : public Graphic {
  CW_COMPONENT(ShapingIcon)
 public:
  ShapingIcon() = default;
  ShapingIcon(const ShapingIcon&) = default;

  std::vector<Vec2> triangles;
  Vec2 min{-1.0f};
  Vec2 max{1.0f};

  void PopulateMesh(UiMesh& mesh, const Rect& rect, float pixelScale) const override;
};

// Triangles of a candle lying along x whose radius (0..1) at u = i / (n - 1) is profile[i].
std::vector<Vec2> ProfileTriangles(const std::vector<float>& profile);
// The blade of a chisel kind, its edge at the top.
std::vector<Vec2> BladeTriangles(ChiselType type);

}  // namespace cw
