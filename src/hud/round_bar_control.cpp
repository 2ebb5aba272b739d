/*
 * Slides the fill image sideways to show a value against a maximum. InitTheBar stores the frame
 * width, maximum and direction in data, and SetCurrentTime derives the hidden width from them, so
 * the fill moves only after a set-up.
 */
#include "hud/round_bar_control.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"

namespace cw {

CW_REGISTER_COMPONENT(RoundBarControl);

namespace {
void SetFillX(RectTransform& fill, float x) {
  Vec2 p = fill.anchoredPosition();
  p.x = x;
  fill.SetAnchoredPosition(p);
}
}  // namespace

std::string RoundBarControl::Label(float t) {
  return std::to_string(std::lround(t)) + "%";
}

void RoundBarControl::Start() {
  if (text) text->gameObject().SetActive(false);
}

void RoundBarControl::InitTheBar(float MaxValue, bool flip) {
  data = RoundBarData{};
  const float width = BarImage ? BarImage->rect().width : 0.0f;
  if (FullBarImage) SetFillX(*FullBarImage, -width);
  // Otherwise data keeps its defaults: a width of 0 blocks travel, and a maximum of 1 keeps the
  // division in SetCurrentTime defined.
  if (MaxValue > 0.0f) {
    data.width = width;
    data.MaxValueOfTime = MaxValue;
    data.flip = flip;
  }
}

void RoundBarControl::SetCurrentTime(float t) {
  // Tested before Label, since lround has no defined result for NaN or infinity, and clamp would
  // pass NaN on to the position.
  if (!std::isfinite(t)) {
    Debug::LogWarning("RoundBarControl: a value that is not a number counts as 0");
    t = 0.0f;
  }
  time = 0.0f;
  if (text) {
    text->gameObject().SetActive(true);
    text->text = Label(t);
  }
  const float max = data.MaxValueOfTime;
  // For a width of 200 and a maximum of 100, t = 25 gives f = 0.25 and x = -150 when flipped, but
  // f = 0.75 and x = -50 when not.
  const float f = std::clamp((data.flip ? t : max - t) / max, 0.0f, 1.0f);
  data.CurrentValue = data.width - data.width * f;
  // A bar without travel (no maximum) stays as it was set up.
  if (FullBarImage && data.width > 0.0f) SetFillX(*FullBarImage, -data.CurrentValue);
}

}  // namespace cw
