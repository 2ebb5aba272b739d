#pragma once
// The layer strip shown while dipping: one row of slots per layer count; each dipped colour
// fades into its slot.

#include <vector>

#include "framework/ui/animated_ui_element.h"
#include "hud/color_data.h"
#include "platform/core/ref.h"

namespace cw {

class Image;

struct CandleShapeUIProcessor {
  int id = 0;
  Ref<GameObject> rootObject;
  std::vector<Ref<Image>> layerImages;
  std::vector<ColorData> previousColors;
};

class CandleShapingUI : public qel::ui::AnimatedUIElement {
  CW_COMPONENT(CandleShapingUI)
 public:
  CandleShapingUI() = default;
  CandleShapingUI(const CandleShapingUI&) = default;

  std::vector<CandleShapeUIProcessor> candleShapingProcessor;
  int activatedProcessor = -1;

  // Shows the row for `layerCount` layers (and hides the others).
  void SetActive(int layerCount);
  void SetLayers(const std::vector<ColorData>& colors, bool reverse);
};

}  // namespace cw
