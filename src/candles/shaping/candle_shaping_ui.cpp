/*
 * Shows the row whose id equals the layer count and fades colours into its slots. SetActive has to
 * come first: SetLayers returns at once while no row is chosen.
 */
#include "candles/shaping/candle_shaping_ui.h"

#include <algorithm>

#include "platform/ui/ui.h"
#include "platform/ui/ui_tweens.h"

namespace cw {

CW_REGISTER_COMPONENT(CandleShapingUI);

void CandleShapingUI::SetActive(int layerCount) {
  activatedProcessor = -1;
  for (std::size_t i = 0; i < candleShapingProcessor.size(); ++i) {
    CandleShapeUIProcessor& p = candleShapingProcessor[i];
    const bool on = p.id == layerCount;
    if (GameObject* root = p.rootObject.get()) root->SetActive(on);
    if (on) activatedProcessor = static_cast<int>(i);
  }
}

void CandleShapingUI::SetLayers(const std::vector<ColorData>& colors, bool reverse) {
  if (activatedProcessor < 0) return;
  CandleShapeUIProcessor& p = candleShapingProcessor[static_cast<std::size_t>(activatedProcessor)];
  std::vector<ColorData> list = colors;
  // Reversed before the comparison, so previousColors is always in slot order.
  if (reverse) std::reverse(list.begin(), list.end());
  for (std::size_t i = 0; i < list.size() && i < p.layerImages.size(); ++i) {
    // Only new or different colours restart a fade: going from one layer to two with the first
    // unchanged fades just the second slot.
    const bool changed = i >= p.previousColors.size() || !(p.previousColors[i] == list[i]);
    Image* image = p.layerImages[i].get();
    if (!changed || image == nullptr) continue;
    Color c = list[i].color;
    c.a = 0.0f;
    image->color = c;
    DOFade(*image, 1.0f, 0.5f).SetUpdate(true);
  }
  p.previousColors = std::move(list);
}

}  // namespace cw
