#pragma once
// The multiplier bar of the reward screen: an indicator sweeps left and right
// along a bar, and a tap takes the multiplier under it (5 near the centre, down to
// 2 at the ends) for the level's coins.
//
// `red` is how far the indicator runs from the centre before it turns; `green`,
// `yellow` and `orange` are the distances below which the multiplier is 5, 4 and
// 3. The coins to multiply arrive by qel::events::coin::UpdateCoinEvent. The screen's
// builder wires the tap to SendLoadNextLevelEvent; only the first tap counts.

#include "framework/events/event_subscriber.h"
#include "framework/ui/level_button.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace cw::qel::ui {

class BonusScaleButton : public LevelButton, public qel::events::IEventSubscriber {
  CW_COMPONENT(BonusScaleButton, "Qel_UIComponents_BonusScaleButton")

 public:
  BonusScaleButton() = default;
  // A copy starts afresh: its own indicator run, nothing claimed yet.
  BonusScaleButton(const BonusScaleButton& other)
      : LevelButton(other),
        qel::events::IEventSubscriber(other),
        indector(other.indector),
        multiplyLabel(other.multiplyLabel),
        numberToMultiply(other.numberToMultiply),
        red(other.red),
        orange(other.orange),
        yellow(other.yellow),
        green(other.green),
        speed(other.speed) {}

  static constexpr float kStartDelay = 2.0f;  // before the indicator starts to move
  static constexpr float kLoadDelay = 3.0f;   // from the tap to the next level

  Ref<RectTransform> indector;
  Ref<Text> multiplyLabel;
  float numberToMultiply = 0.0f;
  float red = 0.0f;
  float orange = 0.0f;
  float yellow = 0.0f;
  float green = 0.0f;
  float speed = 0.0f;

  // The multiplier for an indicator `distance` away from the bar's centre.
  int MultiplierAt(float distance) const;
  // The multiplier under the indicator now (5 without an indicator).
  int CurrentMultiplier() const;
  bool indicatorRunning() const { return indicatorRoutine_.running(); }

  // Handler of the coin update: the number to multiply, shown in the label.
  void UpdateTheNumberToMultiply(int newCoinsAmount);
  // The tap: stops the indicator, sends the multiplied coins and the multiplier,
  // and asks for the next level kLoadDelay seconds later (unscaled time).
  void SendLoadNextLevelEvent() override;

  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Routine MoveIndicator();

  RoutineHandle indicatorRoutine_;
  float direction_ = 1.0f;  // +1 right, -1 left
  bool claimed_ = false;
};

}  // namespace cw::qel::ui
