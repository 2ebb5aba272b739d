#pragma once
// The speech bubble over the shop counter that shows the next candle: a preview of its shape
// and the wax colours it asks for, with an optional "Use this color" guide.

#include <vector>

#include "meta/store/candle_preview.h"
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
  // The candle previews; SetIcon shows one of them.
  std::vector<Ref<GameObject>> previews;
  // The preview sets a level kind picks from (CandlePreviewSet): one per wax-mold shape
  // (indexed by MoldType; the shapes past the list show none), the hot-water candles by their
  // type, the roll, runner and dip lists, and the pop-it and shaping candles.
  std::vector<Ref<GameObject>> moldPreviews;
  std::vector<Ref<GameObject>> hotWaterCandles;
  std::vector<Ref<GameObject>> rollCandles;
  std::vector<Ref<GameObject>> runnerCandle;
  std::vector<Ref<GameObject>> dipCandle;
  Ref<GameObject> popit;
  Ref<GameObject> candleShaping;

  // Hides the bubble and fills the swatches with `colors` (extra colours are dropped, unused
  // swatches hidden), then shows preview `previewIndex` (none for an index outside the list).
  void SetIcon(const std::vector<Color>& colors, int previewIndex);
  // The same for a level: its colours from the colour catalogue and the preview its kind
  // names (some kinds show their first swatch white).
  void SetIcon(const CandlePreview& preview);
  // The colour symbols of the swatches shown, by colour type in swatch order (a swatch past
  // the list shows none).
  void ShowSymbols(const std::vector<int>& colorTypes);
  // Pops the bubble in from nothing to its authored size; with the guide, the colour hint.
  void SetIn(bool withColorGuide);
  // Shrinks the bubble away and deactivates it.
  void SetOut();
  Vec3 originalScale() const noexcept { return _originalScale; }

 protected:
  void Awake() override;

 private:
  void RememberScale();
  void FillSwatches(const std::vector<Color>& colors);
  void HideAllPreviews();
  Routine GuideArrows();

  bool _hasOriginalScale = false;
  Vec3 _originalScale{1.0f};
  int _colorCount = 0;
};

}  // namespace cw
