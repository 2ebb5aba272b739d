#pragma once
// The speech bubble over the shop counter that shows the next candle: a preview of its shape
// and the wax colours it asks for, with an optional "Use this color" guide.

#include <vector>

#include "platform/base/mathf.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/render/texture.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace cw {

struct ColorBubbleData {
  Color color = Color::white();
  Ref<GameObject> image;  // carries the swatch Image; its parent is the swatch's slot
  Ref<GameObject> V;      // the tick shown when the player matched the colour
};

class StoreUiCandleBubble : public Component {
  CW_COMPONENT(StoreUiCandleBubble)
 public:
  std::vector<ColorBubbleData> CandleColor;
  Ref<GameObject> ColorsGuide;  // carries a Text
  std::vector<Ref<GameObject>> ColorsGuideArrows;
  std::shared_ptr<Sprite> ABubbleWithoutAnEdge;
  // The candle previews; SetPreview shows one of them.
  std::vector<Ref<GameObject>> previews;

  // Hides the bubble and fills the swatches with `colors` (extra colours are dropped, unused
  // swatches hidden), then shows preview `previewIndex` (none for an index outside the list).
  void SetIcon(const std::vector<Color>& colors, int previewIndex);
  // Pops the bubble in from nothing to its authored size; with the guide, the colour hint.
  void SetIn(bool withColorGuide);
  // Shrinks the bubble away and deactivates it.
  void SetOut();
  Vec3 originalScale() const noexcept { return _originalScale; }

 protected:
  void Awake() override;

 private:
  void RememberScale();
  Routine GuideArrows();

  bool _hasOriginalScale = false;
  Vec3 _originalScale{1.0f};
  int _colorCount = 0;
};

}  // namespace cw
