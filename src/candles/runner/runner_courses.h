#pragma once
// The authored runner courses: a long table with rows of unlit candles in three lanes, the
// finish line and the end poses. Two candles side by side in a row are lit together by a
// flame aimed between them.

#include <string>
#include <vector>

namespace cw {

class Template;

struct RunnerRowSpec {
  float z = 0.0f;
  int lanes = 0;  // bit i: a candle in lane i (0 left, 1 middle, 2 right)
};

struct RunnerCourseSpec {
  std::string name;
  std::vector<RunnerRowSpec> rows;
  float finishZ = 0.0f;
};

// Where the flame must be, across the table, to light a candle of lane i.
float RunnerLaneX(int lane);
inline constexpr float kRunnerWickY = 0.23f;

const std::vector<RunnerCourseSpec>& RunnerCourseSpecs();
const std::vector<const Template*>& RunnerCourses();
const Template& MakeRunnerCourse(const RunnerCourseSpec& spec);
// The fire point put on every candle: a small trigger over the wick tagged "SetFirePoint".
const Template& RunnerFirePointTemplate();
// One scorch mark.
const Template& RunnerScorchTemplate();

}  // namespace cw
