#pragma once
// The automatic player's hands on a dip level: it dismisses the prompt, holds the candle
// down over each pool until it has its shell and lifts it clear of the far wall, keeps it
// up over the floor (where the obstacles stand) and picks the first firework. Everything
// it does is a pointer action at a screen point.

#include <optional>

#include "common/course_pilot.h"
#include "common/pointer_action.h"
#include "platform/base/mathf.h"

namespace cw {

class DipCandleControl;

class DipAutoPilot {
 public:
  // How far before a pool's near edge the finger goes down, and how far before its far edge
  // it comes up at the latest (world units along the course).
  float holdBefore = 0.4f;
  float releaseBefore = 1.2f;

  // This frame's action for the dip level in the loaded scenes, if any.
  std::optional<PointerAction> Next(Vec2 screenSize);
  // Whether the candle should be held down now (the choice the pilot acts on).
  static bool WantsHold(const DipCandleControl& control, float holdBefore, float releaseBefore);

 private:
  CoursePilot hands_;
};

}  // namespace cw
