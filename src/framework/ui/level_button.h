#pragma once
// The end-level buttons of the framework's multiplier reward screen. The screen's
// builder wires each engine button's click to SendLoadNextLevelEvent (or
// SendRestartLevelEvent); both ask the level flow for the current progression.

#include "platform/core/object.h"

namespace cw {

class Qel_UIComponents_LevelButton : public Component {
  CW_COMPONENT(Qel_UIComponents_LevelButton)

 public:
  Qel_UIComponents_LevelButton() = default;
  Qel_UIComponents_LevelButton(const Qel_UIComponents_LevelButton&) = default;

  int numberOfCoins = 0;

  virtual void SendLoadNextLevelEvent();
  virtual void SendRestartLevelEvent();
};

}  // namespace cw
