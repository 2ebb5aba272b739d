// How a bend value follows the drag: never away from its target, never past it, pulled in
// once close, done within 3; a target of 0 or below has no pull and no division by it.

#include <gtest/gtest.h>

#include <cmath>

#include "candles/hotwater/clamp_calculator.h"

namespace cw::test {
namespace {

struct ClampCase {
  const char* what;
  float prev, target, value, dt;
  float expected;
  bool done;
};

class ClampCalculatorTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(ClampCalculatorTest, FollowsTheRules) {
  const ClampCase& c = GetParam();
  bool done = !c.done;
  const float got = ClampCalculator(c.prev, c.target, c.value, c.dt, done);
  EXPECT_TRUE(std::isfinite(got)) << c.what;
  EXPECT_NEAR(got, c.expected, 1e-4f) << c.what;
  EXPECT_EQ(done, c.done) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClampCalculatorTest,
    ::testing::Values(
        ClampCase{"far below, rising: taken", 5.0f, 60.0f, 10.0f, 0.0f, 10.0f, false},
        ClampCase{"far below, falling: kept", 10.0f, 60.0f, 5.0f, 0.0f, 10.0f, false},
        ClampCase{"far above, falling: taken", 200.0f, 60.0f, 190.0f, 0.0f, 190.0f, false},
        ClampCase{"far above, rising: kept", 190.0f, 60.0f, 200.0f, 0.0f, 190.0f, false},
        ClampCase{"a step across the target is refused", 40.0f, 50.0f, 80.0f, 0.0f, 40.0f, false},
        ClampCase{"close: pulled in by 70 per second", 40.0f, 60.0f, 40.0f, 0.1f, 47.0f, false},
        ClampCase{"closer than one pull step: exactly there", 58.0f, 60.0f, 58.0f, 0.1f, 60.0f,
                  true},
        ClampCase{"within 3 without pull time: done", 57.5f, 60.0f, 57.5f, 0.0f, 57.5f, true},
        ClampCase{"target 0: no pull, no division", 0.0f, 0.0f, 0.0f, 0.1f, 0.0f, true},
        ClampCase{"target 0 from above: no pull", 20.0f, 0.0f, 20.0f, 0.1f, 20.0f, false},
        ClampCase{"negative target: no pull", -2.0f, -10.0f, -2.0f, 0.1f, -2.0f, false}));

}  // namespace
}  // namespace cw::test
