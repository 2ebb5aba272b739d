/*
 * Sweeps the indicator in a routine that rewrites the label each frame with the reward a tap would
 * give. Coin updates supply the number to multiply; the tap ends the routine, sends the reward and
 * schedules the next level.
 */
#include "framework/ui/bonus_scale_button.h"

#include <charconv>
#include <cmath>
#include <string>

#include "framework/events/coin_events.h"
#include "platform/core/time.h"
#include "platform/tween/tween.h"

namespace cw::qel::ui {

CW_REGISTER_COMPONENT(BonusScaleButton);

namespace {
// Shortest decimal that reads back as the same float: 250 -> "250", 12.5 -> "12.5".
std::string FormatDecimal(float value) {
  // A float's shortest form needs far fewer than 32 characters, so the conversion cannot run out
  // of room.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}
}  // namespace

// The limits must rise from green to orange, and each is exclusive: with 50, 100 and 150, a
// distance of 49 gives 5, 50 gives 4 and 150 gives 2.
int BonusScaleButton::MultiplierAt(float distance) const {
  if (distance < green) return 5;
  if (distance < yellow) return 4;
  if (distance < orange) return 3;
  return 2;
}

int BonusScaleButton::CurrentMultiplier() const {
  const float x = indector ? indector->anchoredPosition().x : 0.0f;
  return MultiplierAt(std::fabs(x));
}

void BonusScaleButton::Start() {
  SubscribeEvents();
  indicatorRoutine_ = StartRoutine(MoveIndicator());
}

void BonusScaleButton::OnDestroy() {
  UnsubscribeEvents();
}

void BonusScaleButton::SubscribeEvents() {
  qel::events::coin::UpdateCoinEvent::Subscribe(this, &BonusScaleButton::UpdateTheNumberToMultiply);
}

void BonusScaleButton::UnsubscribeEvents() {
  qel::events::coin::UpdateCoinEvent::Unsubscribe(this,
                                                  &BonusScaleButton::UpdateTheNumberToMultiply);
}

void BonusScaleButton::UpdateTheNumberToMultiply(int newCoinsAmount) {
  numberToMultiply = static_cast<float>(newCoinsAmount);
  if (multiplyLabel) multiplyLabel->text = std::to_string(newCoinsAmount);
}

Routine BonusScaleButton::MoveIndicator() {
  co_await Wait::Seconds(kStartDelay);
  while (true) {
    if (RectTransform* rect = indector.get()) {
      const float x = rect->anchoredPosition().x;
      // The direction is set by side, not flipped, so an indicator still beyond the limit on the
      // next frame keeps heading back: with red 200, both 205 and 201 give -1.
      if (x > red) {
        direction_ = -1.0f;
      } else if (x < -red) {
        direction_ = 1.0f;
      }
      if (multiplyLabel) {
        multiplyLabel->text =
            FormatDecimal(static_cast<float>(CurrentMultiplier()) * numberToMultiply);
      }
      rect->transform().Translate(Vec3(direction_ * Time::deltaTime() * speed, 0.0f, 0.0f),
                                  Space::World);
    }
    co_await Wait::NextFrame();
  }
}

void BonusScaleButton::SendLoadNextLevelEvent() {
  // A second tap would pay the reward and load the level twice.
  if (claimed_) return;
  claimed_ = true;
  StopRoutine(indicatorRoutine_);
  const int multiplier = CurrentMultiplier();
  // This button subscribes to the same event, so the multiplier is read first and the routine is
  // already stopped; otherwise 100 coins at 3 could show 300 and then be multiplied again.
  qel::events::coin::UpdateCoinEvent::Send(
      static_cast<int>(static_cast<float>(multiplier) * numberToMultiply));
  qel::events::coin::AddCoinToTheCounterEvent::Send(multiplier);
  // The base method is named explicitly because the override would return at once on claimed_ and
  // never load.
  Tweens::DelayedCall(kLoadDelay, [this] {
    LevelButton::SendLoadNextLevelEvent();
  }).SetTarget(*this);
}

}  // namespace cw::qel::ui
