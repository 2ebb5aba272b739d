#pragma once

#include <cmath>

namespace cw::qel::utility {

class MathUtility {
 public:
  // |a - b| < error.
  static bool IsEqual(float a, float b, float error) { return std::fabs(a - b) < error; }
};

}  // namespace cw::qel::utility
