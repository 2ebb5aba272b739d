#include "meta/store/store_ui_candle_bubble.h"

#include "platform/core/routine.h"
#include "platform/tween/tween.h"

namespace cw {

CW_REGISTER_COMPONENT(StoreUiCandleBubble);

namespace {
constexpr float kPopInSeconds = 0.4f;
constexpr float kPopOutSeconds = 0.6f;
constexpr float kGuideArrowSeconds = 3.0f;
}  // namespace

void StoreUiCandleBubble::Awake() {
  RememberScale();
}

// Once: the bubble is scaled to zero while hidden, and that must never become its size.
void StoreUiCandleBubble::RememberScale() {
  if (_hasOriginalScale) return;
  _originalScale = transform().localScale();
  _hasOriginalScale = true;
}

void StoreUiCandleBubble::SetIcon(const std::vector<Color>& colors, int previewIndex) {
  RememberScale();
  gameObject().SetActive(false);
  _colorCount = 0;
  for (std::size_t i = 0; i < CandleColor.size(); ++i) {
    ColorBubbleData& entry = CandleColor[i];
    GameObject* swatch = entry.image.get();
    const bool used = i < colors.size();
    if (swatch == nullptr) continue;
    Transform* slot = swatch->transform().parent();
    GameObject& shown = slot != nullptr ? slot->gameObject() : *swatch;
    shown.SetActive(used);
    if (!used) continue;
    entry.color = colors[i];
    if (Image* image = swatch->GetComponent<Image>()) image->color = entry.color;
    if (GameObject* tick = entry.V.get()) tick->SetActive(false);
    ++_colorCount;
  }
  for (std::size_t i = 0; i < previews.size(); ++i) {
    if (GameObject* preview = previews[i].get()) {
      preview->SetActive(static_cast<int>(i) == previewIndex);
    }
  }
}

void StoreUiCandleBubble::SetIn(bool withColorGuide) {
  RememberScale();
  gameObject().SetActive(true);
  Tweens::Kill(transform());
  transform().SetLocalScale(Vec3(0.0f));
  if (Image* bubble = GetComponent<Image>(); bubble != nullptr && ABubbleWithoutAnEdge) {
    bubble->sprite = ABubbleWithoutAnEdge;
  }
  DOScale(transform(), _originalScale, kPopInSeconds).SetEase(Ease::OutBack);
  if (GameObject* guide = ColorsGuide.get()) {
    guide->SetActive(withColorGuide);
    if (Text* text = guide->GetComponentInChildren<Text>(true)) {
      text->text = _colorCount == 1 ? "Use this color" : "Use these colors";
    }
  }
  if (withColorGuide) StartRoutine(GuideArrows());
}

Routine StoreUiCandleBubble::GuideArrows() {
  co_await Wait::Seconds(kPopInSeconds);
  GameObject* arrow = ColorsGuideArrows.empty() ? nullptr : ColorsGuideArrows.front().get();
  if (arrow != nullptr) arrow->SetActive(true);
  co_await Wait::Seconds(kGuideArrowSeconds);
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
        if (self) self->gameObject().SetActive(false);
      });
}

}  // namespace cw
