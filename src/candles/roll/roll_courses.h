#pragma once
// The authored roll courses: wax sheets lying on the floor, good ones in pastel colours to
// roll up and bad grey ones to lift the candle over, the finish and the stand.

#include <string>
#include <vector>

namespace cw {

class Template;

struct RollSheetSpec {
  float z = 0.0f;   // where the sheet starts along the course
  int joints = 10;  // strips, 0.1 long each
  bool good = true;
  int color = 0;  // pastel index of a good sheet
};

struct RollCourseSpec {
  std::string name;
  std::vector<RollSheetSpec> sheets;
  std::vector<int> gradient;
  float finishZ = 0.0f;
};

inline constexpr float kRollJointLength = 0.1f;
inline constexpr float kRollSheetThickness = 0.02f;
inline constexpr float kRollSheetWidth = 0.9f;

const std::vector<RollCourseSpec>& RollCourseSpecs();
const std::vector<const Template*>& RollCourses();
const Template& MakeRollCourse(const RollCourseSpec& spec);
// One speed line.
const Template& RollSpeedLineTemplate();

}  // namespace cw
