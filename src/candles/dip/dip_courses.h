#pragma once
// The authored dip courses: pools of coloured wax in a floor, obstacles between them, coins
// over them, a finish gate and the stand the finished candle is shown on.

#include <string>
#include <vector>

#include "platform/base/mathf.h"

namespace cw {

class Template;

struct DipPoolSpec {
  float z = 0.0f;       // centre of the pool along the course
  float length = 2.4f;  // along the course
  int color = 0;        // pastel index
  bool coin = true;     // a coin over the wax
};

struct DipCourseSpec {
  std::string name;
  std::vector<DipPoolSpec> pools;
  std::vector<float> obstacles;  // z of each obstacle (between pools)
  std::vector<int> gradient;     // pastel indices of the course colours, start to finish
  float finishZ = 0.0f;
};

// Depths shared by every course and the candle.
inline constexpr float kDipGroundY = 0.0f;
inline constexpr float kDipWaxY = -0.17f;
inline constexpr float kDipPoolFloorY = -1.3f;
inline constexpr float kDipPoolWidth = 1.5f;

// The shipped courses, in level order.
const std::vector<DipCourseSpec>& DipCourseSpecs();
// Their templates (built once, alive for the whole run).
const std::vector<const Template*>& DipCourses();
// A template for any course (tests author their own).
const Template& MakeDipCourse(const DipCourseSpec& spec);
// One wax shell: a rounded open cup, 0.5 in radius and 1 tall, pivot at its bottom.
const Template& DipShellTemplate();

}  // namespace cw
