/*
 * Animates a percentage bar and then its button. UpdateBar hides the button and starts Fill, which
 * moves the bar through Show frame by frame and ends in showBtn; only then does Update count down
 * to Press. Everything here runs on unscaled time, so the screen keeps moving while game time is
 * paused.
 */
#include "meta/endscreens/bottle_screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/ui/ui_kit.h"
#include "platform/core/input.h"
#include "platform/core/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui.h"

namespace cw {

CW_REGISTER_COMPONENT(BottleScreen);

void BottleScreen::Show(float percent) {
  shown_ = std::clamp(percent, 0.0f, 100.0f);
  if (precent) precent->text = std::to_string(static_cast<int>(std::lround(shown_))) + "%";
  if (fullImage) fullImage->fillAmount = shown_ / 100.0f;
}

// With prevValue 80 and valToAdd 30 the target is clamped to 100, so the bar covers 20 percent,
// which takes 0.4 s at the default speed.
void BottleScreen::UpdateBar(float prevValue, float valToAdd) {
  buttonShown_ = false;
  if (btn) {
    Tweens::Kill(btn->transform());
    DOScale(btn->transform(), 0.0f, 0.2f).SetUpdate(true);
  }
  Show(prevValue);
  // Two fills at once would fight over the bar, and the older one would raise the button early.
  if (filling_) StopRoutine(filling_);
  filling_ = StartRoutine(Fill(shown_, std::clamp(prevValue + valToAdd, 0.0f, 100.0f)));
}

Routine BottleScreen::Fill(float from, float to) {
  float value = from;
  while (precentPerSecond > 0.0f && value < to) {
    co_await Wait::NextFrame();
    value = std::min(to, value + precentPerSecond * Time::unscaledDeltaTime());
    Show(value);
  }
  Show(to);
  showBtn();
}

void BottleScreen::showBtn() {
  if (!btn) return;
  if (Button* button = btn->GetComponent<Button>()) {
    if (Text* label = uikit::ButtonLabel(*button)) {
      label->text = shown_ >= 100.0f ? "GET IT" : "Continue";
    }
  }
  btn->SetActive(true);
  Tweens::Kill(btn->transform());
  DOScale(btn->transform(), 1.0f, 0.5f).SetEase(Ease::OutBack).SetUpdate(true);
  buttonShown_ = true;
}

void BottleScreen::Update() {
  // The countdown runs once the button is up; a touch presses it at once.
  if (!play || !buttonShown_) return;
  time_ -= Time::unscaledDeltaTime();
  if (time_ < 0.0f || Input::GetMouseButtonDown(0)) Press();
}

void BottleScreen::Press() {
  play = false;
  if (!btn) return;
  if (Button* button = btn->GetComponent<Button>()) button->Invoke();
}

}  // namespace cw
