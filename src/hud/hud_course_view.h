#pragma once
// What a course level's automatic player reads off the HUD: whether the first-touch prompt is
// up and where the first firework waits. The level itself says where it is and when to hold.

#include <optional>

#include "common/course_pilot.h"

namespace cw {

class HudCourseView : public CourseLevelView {
 public:
  bool promptShown() const override;
  std::optional<Vec2> fireworkPoint() const override;
};

}  // namespace cw
