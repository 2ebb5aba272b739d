#pragma once

#include <cmath>

namespace cw {

class Qel_Utility_MathUtility {
 public:
  // |a - b| < error.
  static bool IsEqual(float a, float b, float error) { return std::fabs(a - b) < error; }
};

}  // namespace cw
