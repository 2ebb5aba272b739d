#pragma once
// "No thanks" on the multiplier reward screen: the reward counts once (multiplier
// 1) and the next level is asked for 3 s later (unscaled time). Only the first
// press counts.

#include "framework/ui/level_button.h"

namespace cw::qel::ui {

class NoThanksButton : public LevelButton {
  CW_COMPONENT(NoThanksButton, "Qel_UIComponents_NoThanksButton")

 public:
  NoThanksButton() = default;
  // A copy starts unpressed.
  NoThanksButton(const NoThanksButton& other) : LevelButton(other) {}

  static constexpr float kLoadDelay = 3.0f;

  void SendLoadNextLevelEvent() override;

 private:
  bool pressed_ = false;
};

}  // namespace cw::qel::ui
