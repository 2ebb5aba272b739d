#pragma once
// The automatic player's hands on a roll level: it dismisses the prompt, presses the candle
// onto each good sheet as it reaches it, lifts it over the grey ones, and picks the first
// firework.

#include <optional>

#include "platform/base/mathf.h"

namespace cw {

class RollLevelsControl;

struct RollPointerAction {
  enum class Kind { Tap, Down, Up };
  Kind kind = Kind::Tap;
  Vec2 position{0.0f, 0.0f};
};

class RollAutoPilot {
 public:
  std::optional<RollPointerAction> Next(Vec2 screenSize);
  // Whether the candle should be pressed down now.
  static bool WantsHold(const RollLevelsControl& control);

 private:
  std::optional<RollPointerAction> Press(bool down, Vec2 at);
  bool down_ = false;
  int cooldown_ = 0;
};

}  // namespace cw
