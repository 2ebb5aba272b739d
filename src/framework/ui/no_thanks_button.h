#pragma once
// "No thanks" on the multiplier reward screen: the reward counts once (multiplier
// 1) and the next level is asked for 3 s later (unscaled time). Only the first
// press counts.

#include "framework/ui/level_button.h"

namespace cw {

class Qel_UIComponents_NoThanksButton : public Qel_UIComponents_LevelButton {
  CW_COMPONENT(Qel_UIComponents_NoThanksButton)

 public:
  Qel_UIComponents_NoThanksButton() = default;
  // A copy starts unpressed.
  Qel_UIComponents_NoThanksButton(const Qel_UIComponents_NoThanksButton& other)
      : Qel_UIComponents_LevelButton(other) {}

  static constexpr float kLoadDelay = 3.0f;

  void SendLoadNextLevelEvent() override;

 private:
  bool pressed_ = false;
};

}  // namespace cw
