#pragma once
// The automatic player's hands on a runner level: it dismisses the prompt, keeps the finger
// down (flame on) and drags sideways to bring the flame over the next unlit candle, or
// between two candles standing side by side.

#include <optional>

#include "common/pointer_action.h"
#include "platform/base/mathf.h"

namespace cw {

class RunnerCandleMain;

class RunnerAutoPilot {
 public:
  // The most the finger moves in one frame, in pixels.
  float maxStepPixels = 45.0f;

  std::optional<PointerAction> Next(Vec2 screenSize);
  // Where the flame should be across the table now (the next unlit row ahead).
  static std::optional<float> TargetFlameX(const RunnerCandleMain& main);

 private:
  bool down_ = false;
  int cooldown_ = 0;
  Vec2 pointer_{0.0f};
};

}  // namespace cw
