/*
 * Turns a level's state into at most one pointer action a frame. Next must run once per frame,
 * since it counts the pause down, and Press reports only changes of the finger.
 */
#include "common/course_pilot.h"

namespace cw {
namespace {
// Frames between two taps, so that a tap is not repeated before the screen answers it.
constexpr int kTapPause = 10;
}  // namespace

std::optional<PointerAction> CoursePilot::Press(bool down, Vec2 at) {
  if (down == down_) return std::nullopt;
  down_ = down;
  return PointerAction{down ? PointerAction::Kind::Down : PointerAction::Kind::Up, at};
}

std::optional<PointerAction> CoursePilot::TapOnce(Vec2 at) {
  // Next lowers this before testing it, so a tap on frame 0 allows another on frame 10.
  cooldown_ = kTapPause;
  return PointerAction{PointerAction::Kind::Tap, at};
}

std::optional<PointerAction> CoursePilot::Next(const CourseLevelView& level, Vec2 screenSize) {
  const Vec2 middle(screenSize.x * 0.5f, screenSize.y * 0.4f);
  if (cooldown_ > 0) --cooldown_;
  switch (level.phase()) {
    case CoursePhase::Instruction:
      if (level.promptShown() && cooldown_ == 0) return TapOnce(middle);
      return std::nullopt;
    case CoursePhase::Playing:
      return Press(level.wantsHold(), middle);
    case CoursePhase::Firework:
      // A finger still held from the course is lifted first; the tap waits for a later frame.
      if (down_) return Press(false, middle);
      if (cooldown_ == 0) {
        if (std::optional<Vec2> p = level.fireworkPoint()) return TapOnce(*p);
      }
      return std::nullopt;
    default:
      return Press(false, middle);
  }
}

}  // namespace cw
