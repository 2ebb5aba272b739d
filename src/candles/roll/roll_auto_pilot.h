#pragma once
// The automatic player's hands on a roll level: it dismisses the prompt, presses the candle
// onto each good sheet as it reaches it, lifts it over the grey ones, and picks the first
// firework.

#include <optional>

#include "common/course_pilot.h"
#include "common/pointer_action.h"
#include "platform/base/mathf.h"

namespace cw {

class RollLevelsControl;

class RollAutoPilot {
 public:
  std::optional<PointerAction> Next(Vec2 screenSize);
  // Whether the candle should be pressed down now.
  static bool WantsHold(const RollLevelsControl& control);

 private:
  CoursePilot hands_;
};

}  // namespace cw
