#pragma once
// The scene a roll level is played in ("RollCandle").

namespace cw {

class Template;

inline constexpr const char* kRollCandleScene = "RollCandle";

void RegisterRollCandleScene();
// The course played when no session gives one (--scene, tests); CW_ROLL_COURSE picks a
// shipped course by index; nullptr goes back to that.
void SetRollSceneCourse(const Template* course);

}  // namespace cw
