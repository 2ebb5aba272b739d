#pragma once
// The scene a dip level is played in ("DipCandle").

namespace cw {

inline constexpr const char* kDipCandleScene = "DipCandle";

class Template;

void RegisterDipCandleScene();
// The course the scene plays when no session gives it one (opened with --scene, or in a test):
// CW_DIP_COURSE picks a shipped course by index; nullptr goes back to that.
void SetDipSceneCourse(const Template* course);

}  // namespace cw
