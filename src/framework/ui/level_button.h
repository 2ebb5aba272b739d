#pragma once
// The end-level buttons of the framework's multiplier reward screen. The screen's
// builder wires each engine button's click to SendLoadNextLevelEvent (or
// SendRestartLevelEvent); both ask the level flow for the current progression.

#include "platform/core/object.h"

namespace cw::qel::ui {

class LevelButton : public Component {
  CW_COMPONENT(LevelButton, "Qel_UIComponents_LevelButton")

 public:
  LevelButton() = default;
  LevelButton(const LevelButton&) = default;

  int numberOfCoins = 0;

  virtual void SendLoadNextLevelEvent();
  virtual void SendRestartLevelEvent();
};

}  // namespace cw::qel::ui
