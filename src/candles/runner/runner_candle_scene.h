#pragma once
// The scene a runner level is played in ("RunnerCandle").

namespace cw {

class Template;

inline constexpr const char* kRunnerCandleScene = "RunnerCandle";

void RegisterRunnerCandleScene();
// The course played when no session gives one (--scene, tests); CW_RUNNER_COURSE picks a
// shipped course by index; nullptr goes back to that.
void SetRunnerSceneCourse(const Template* course);

}  // namespace cw
