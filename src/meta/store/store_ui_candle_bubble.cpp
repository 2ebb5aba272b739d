/*
 * Stages one candle preview at a time: a SetIcon overload deactivates the bubble and loads its
 * contents, SetIn activates and scales it up, and SetOut scales it down and deactivates it.
 * SetIcon comes first, because SetIn words its guide from the swatch count that FillSwatches left
 * behind. The remembered scale is shared by all of these, since the live scale is zero or in
 * motion around a pop.
 */
#include "meta/store/store_ui_candle_bubble.h"

#include "hud/color_data_provider.h"
#include "hud/color_symbol_badge.h"
#include "platform/core/routine.h"
#include "platform/tween/tween.h"

namespace cw {

CW_REGISTER_COMPONENT(StoreUiCandleBubble);

namespace {
// Also the first wait of GuideArrows, so the arrow appears as the pop-in ends.
constexpr float kPopInSeconds = 0.4f;
constexpr float kPopOutSeconds = 0.6f;
constexpr float kGuideArrowSeconds = 3.0f;
}  // namespace

// SetIcon, SetIn and SetOut repeat this call, so none of them depends on Awake having run first.
void StoreUiCandleBubble::Awake() {
  RememberScale();
}

// Once: the bubble is scaled to zero while hidden, and that must never become its size.
void StoreUiCandleBubble::RememberScale() {
  if (_hasOriginalScale) return;
  _originalScale = transform().localScale();
  _hasOriginalScale = true;
}

// Counts the swatches really filled, not the colours asked for: three colours on two swatches
// leave _colorCount at 2.
void StoreUiCandleBubble::FillSwatches(const std::vector<Color>& colors) {
  _colorCount = 0;
  for (std::size_t i = 0; i < CandleColor.size(); ++i) {
    ColorBubbleData& entry = CandleColor[i];
    GameObject* swatch = entry.image.get();
    const bool used = i < colors.size();
    if (swatch == nullptr) continue;
    // Toggling the parent slot hides whatever surrounds the swatch too; a swatch without a parent
    // is toggled itself.
    Transform* slot = swatch->transform().parent();
    GameObject& shown = slot != nullptr ? slot->gameObject() : *swatch;
    shown.SetActive(used);
    if (!used) continue;
    entry.color = colors[i];
    if (Image* image = swatch->GetComponent<Image>()) image->color = entry.color;
    if (GameObject* tick = entry.V.get()) tick->SetActive(false);
    // Symbols left from the previous candle go here; ShowSymbols has to run after this to put new
    // ones up.
    if (auto* symbol = swatch->GetComponent<ColorSymbolBadge>()) symbol->Clear();
    ++_colorCount;
  }
}

void StoreUiCandleBubble::ShowSymbols(const std::vector<int>& colorTypes) {
  for (std::size_t i = 0; i < CandleColor.size(); ++i) {
    GameObject* swatch = CandleColor[i].image.get();
    auto* symbol = swatch != nullptr ? swatch->GetComponent<ColorSymbolBadge>() : nullptr;
    if (symbol == nullptr) continue;
    // The range check guards the cast below: -1, or a type at or past kColorTypeCount, clears the
    // symbol instead.
    const bool known = i < colorTypes.size() && colorTypes[i] >= 0 && colorTypes[i] < kColorTypeCount;
    if (known) {
      symbol->Show(static_cast<ColorType>(colorTypes[i]), CandleColor[i].color);
    } else {
      symbol->Clear();
    }
  }
}

void StoreUiCandleBubble::HideAllPreviews() {
  for (const auto* list :
       {&previews, &moldPreviews, &hotWaterCandles, &rollCandles, &runnerCandle, &dipCandle}) {
    for (const Ref<GameObject>& preview : *list) {
      if (GameObject* p = preview.get()) p->SetActive(false);
    }
  }
  for (const Ref<GameObject>* single : {&popit, &candleShaping}) {
    if (GameObject* p = single->get()) p->SetActive(false);
  }
}

void StoreUiCandleBubble::SetIcon(const std::vector<Color>& colors, int previewIndex) {
  RememberScale();
  gameObject().SetActive(false);
  FillSwatches(colors);
  for (std::size_t i = 0; i < previews.size(); ++i) {
    if (GameObject* preview = previews[i].get()) {
      // An index such as -1 matches no entry, so every preview goes off.
      preview->SetActive(static_cast<int>(i) == previewIndex);
    }
  }
}

void StoreUiCandleBubble::SetIcon(const CandlePreview& preview) {
  RememberScale();
  gameObject().SetActive(false);
  std::vector<Color> colors;
  for (int colour : preview.colors) {
    const std::optional<ColorData> data =
        ColorDataProvider::GetColor(static_cast<ColorType>(colour));
    // A colour missing from the catalogue still takes a place, as white, so colours and types stay
    // aligned by index.
    colors.push_back(data ? data->color : Color::white());
  }
  const auto at = [](const std::vector<Ref<GameObject>>& list, int index) -> GameObject* {
    // A bad index gives null, which ends as a bubble with swatches but no candle shape.
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index].get() : nullptr;
  };
  GameObject* shown = nullptr;
  switch (preview.set) {
    case CandlePreviewSet::None:
      break;
    case CandlePreviewSet::Mold:
      shown = at(moldPreviews, preview.index);
      break;
    case CandlePreviewSet::HotWater:
      shown = at(hotWaterCandles, preview.index);
      break;
    case CandlePreviewSet::Roll:
      shown = at(rollCandles, preview.index);
      break;
    case CandlePreviewSet::Runner:
      shown = at(runnerCandle, preview.index);
      break;
    case CandlePreviewSet::Dip:
      shown = at(dipCandle, preview.index);
      break;
    case CandlePreviewSet::Popit:
      shown = popit.get();
      break;
    case CandlePreviewSet::Shaping:
      shown = candleShaping.get();
      break;
  }
  // Must precede FillSwatches, which copies the colours into the swatches. With types {3, 5}, the
  // swatches become white and colour 5.
  if (preview.firstSwatchWhite && !colors.empty()) colors.front() = Color::white();
  FillSwatches(colors);
  // A copy, since the preview is const; its first type changes with the colour so that the symbol
  // matches the white swatch.
  std::vector<int> types = preview.colors;
  if (preview.firstSwatchWhite && !types.empty()) types.front() = static_cast<int>(ColorType::White);
  ShowSymbols(types);
  // Clears every set, not just the chosen one, because the previous level may have used another
  // kind.
  HideAllPreviews();
  if (shown != nullptr) shown->SetActive(true);
}

void StoreUiCandleBubble::SetIn(bool withColorGuide) {
  RememberScale();
  gameObject().SetActive(true);
  // A shrink begun by SetOut may still be running; it drives this same scale and finishes by
  // deactivating the object.
  Tweens::Kill(transform());
  transform().SetLocalScale(Vec3(0.0f));
  if (Image* bubble = GetComponent<Image>(); bubble != nullptr && ABubbleWithoutAnEdge) {
    bubble->sprite = ABubbleWithoutAnEdge;
  }
  // OutBack overshoots the authored size slightly before settling on it.
  DOScale(transform(), _originalScale, kPopInSeconds).SetEase(Ease::OutBack);
  if (GameObject* guide = ColorsGuide.get()) {
    guide->SetActive(withColorGuide);
    if (Text* text = guide->GetComponentInChildren<Text>(true)) {
      // Zero filled swatches also take the plural wording.
      text->text = _colorCount == 1 ? "Use this color" : "Use these colors";
    }
  }
  if (withColorGuide) StartRoutine(GuideArrows());
}

// Runs beside the pop-in: the arrow shows at about 0.4 s, then arrow and guide both go off at
// about 3.4 s. Only the first arrow in the list is used.
Routine StoreUiCandleBubble::GuideArrows() {
  co_await Wait::Seconds(kPopInSeconds);
  GameObject* arrow = ColorsGuideArrows.empty() ? nullptr : ColorsGuideArrows.front().get();
  if (arrow != nullptr) arrow->SetActive(true);
  co_await Wait::Seconds(kGuideArrowSeconds);
  // Looked up again rather than reusing the earlier pointer, as the arrow may have been destroyed
  // during the wait.
  if (GameObject* a = ColorsGuideArrows.empty() ? nullptr : ColorsGuideArrows.front().get()) {
    a->SetActive(false);
  }
  if (GameObject* guide = ColorsGuide.get()) guide->SetActive(false);
}

void StoreUiCandleBubble::SetOut() {
  RememberScale();
  Tweens::Kill(transform());
  DOScale(transform(), 0.0f, kPopOutSeconds)
      .SetEase(Ease::InBack)
      .OnComplete([self = Ref<StoreUiCandleBubble>(this)] {
        // The bubble may be gone when the tween completes, so the callback holds a Ref and tests
        // it. Deactivation waits until here to keep the shrink visible.
        if (self) self->gameObject().SetActive(false);
      });
}

}  // namespace cw
