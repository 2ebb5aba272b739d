#pragma once
// The hands an automatic player shares on every course level that runs by itself and is
// played by holding (dip, roll): it taps the first-touch prompt away, holds or lifts the
// finger as the level asks, and taps the first firework once the bar has slid in. Only the
// choice to hold is the level's own.

#include <optional>

#include "common/course_phase.h"
#include "common/pointer_action.h"
#include "platform/base/mathf.h"

namespace cw {

// What the pilot asks of the level it plays, each frame.
class CourseLevelView {
 public:
  virtual ~CourseLevelView() = default;
  virtual CoursePhase phase() const = 0;
  // The first-touch prompt is up.
  virtual bool promptShown() const = 0;
  // The finger should be down now.
  virtual bool wantsHold() const = 0;
  // Where the first firework is, once the bar has come to rest.
  virtual std::optional<Vec2> fireworkPoint() const = 0;
};

class CoursePilot {
 public:
  // The frame's action for `level` on a screen of `screenSize` pixels, if any.
  std::optional<PointerAction> Next(const CourseLevelView& level, Vec2 screenSize);

 private:
  std::optional<PointerAction> Press(bool down, Vec2 at);
  std::optional<PointerAction> TapOnce(Vec2 at);

  bool down_ = false;
  int cooldown_ = 0;
};

}  // namespace cw
