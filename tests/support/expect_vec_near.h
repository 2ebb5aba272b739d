#pragma once
// EXPECT_NEAR for vectors, one component at a time.

#include <gtest/gtest.h>

#include <string>

#include "platform/base/mathf.h"

namespace cw::test {

// `what` names the case in the failure message.
inline void ExpectVecNear(Vec3 expected, Vec3 actual, float tolerance = 1e-4f,
                          const std::string& what = {}) {
  EXPECT_NEAR(expected.x, actual.x, tolerance) << what;
  EXPECT_NEAR(expected.y, actual.y, tolerance) << what;
  EXPECT_NEAR(expected.z, actual.z, tolerance) << what;
}

}  // namespace cw::test
