/*
 * Evaluates AnimationCurve and Gradient at chosen times and compares the results with values
 * worked out by hand. The curve cases build keys through the factories, the constructor or AddKey,
 * then read them back at keys, between them, outside the key span and at NaN. The gradient cases
 * load colour and alpha keys with SetKeys and check blended and stepped lookups. The tests share
 * no objects, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/base/curve.h"

namespace cw {
namespace {

TEST(AnimationCurveTest, LinearIsAStraightLineHeldAtTheEnds) {
  const AnimationCurve line = AnimationCurve::Linear(1.0f, 10.0f, 3.0f, 20.0f);
  // The slope is (20 - 10) / (3 - 1) = 5, so half a second past the first key gives 10 + 2.5.
  EXPECT_FLOAT_EQ(12.5f, line.Evaluate(1.5f));
  EXPECT_FLOAT_EQ(15.0f, line.Evaluate(2.0f));
  EXPECT_EQ(10.0f, line.Evaluate(-5.0f));
  EXPECT_EQ(20.0f, line.Evaluate(99.0f));
  // A zero-length line does not divide by zero.
  EXPECT_EQ(5.0f, AnimationCurve::Linear(2.0f, 5.0f, 2.0f, 7.0f).Evaluate(1.0f));
}

TEST(AnimationCurveTest, HermiteUsesTangentsAsSlopes) {
  // Flat tangents: smoothstep.
  const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  // Smoothstep is 3t² - 2t³: 0.1875 - 0.03125 = 0.15625.
  EXPECT_FLOAT_EQ(0.15625f, ease.Evaluate(0.25f));
  EXPECT_FLOAT_EQ(0.5f, ease.Evaluate(0.5f));
  // Slope 2 leaving (0,0) over a 2-second segment to (2,1): at t=1 the out-tangent adds
  // 0.125 * span * slope = 0.5 to the smoothstep's 0.5.
  const AnimationCurve sloped({{0.0f, 0.0f, 0.0f, 2.0f}, {2.0f, 1.0f, 0.0f, 0.0f}});
  EXPECT_FLOAT_EQ(1.0f, sloped.Evaluate(1.0f));
  EXPECT_FLOAT_EQ(3.0f, AnimationCurve::Constant(0.0f, 1.0f, 3.0f).Evaluate(0.4f));
}

TEST(AnimationCurveTest, PassesThroughEveryKeyAndSteps) {
  const float inf = std::numeric_limits<float>::infinity();
  // Keys go in unsorted. Time 2 starts the held segment, yet time 3 must still give its own 8, not
  // the held 5.
  AnimationCurve curve(
      {{2.0f, 5.0f, 0, inf}, {0.0f, 1.0f, 0, 3}, {1.0f, 4.0f, 1, 1}, {3.0f, 8.0f, 0, 0}});
  ASSERT_EQ(4, curve.length());
  EXPECT_EQ(0.0f, curve.keys().front().time);  // sorted
  for (const Keyframe& k : curve.keys()) EXPECT_FLOAT_EQ(k.value, curve.Evaluate(k.time));
  // An infinite tangent holds the earlier key's value across the segment.
  EXPECT_EQ(5.0f, curve.Evaluate(2.9f));
}

TEST(AnimationCurveTest, NanTimeGivesTheFirstKey) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const AnimationCurve curves[] = {
      AnimationCurve({{1.0f, 7.0f, 0, 0}}),
      AnimationCurve::Linear(1.0f, 10.0f, 3.0f, 20.0f),
      AnimationCurve({{0.0f, 2.0f, 0, inf}, {1.0f, 4.0f, 1, 1}, {2.0f, 5.0f, 0, 0}}),
  };
  for (const AnimationCurve& curve : curves) {
    EXPECT_EQ(curve.keys().front().value, curve.Evaluate(nan)) << curve.length() << " keys";
  }
}

TEST(AnimationCurveTest, EditingKeys) {
  AnimationCurve curve;
  EXPECT_EQ(0.0f, curve.Evaluate(1.0f));
  EXPECT_EQ(0, curve.AddKey(1.0f, 7.0f));
  EXPECT_EQ(7.0f, curve.Evaluate(-3.0f));  // a single key holds everywhere
  EXPECT_EQ(0, curve.AddKey(0.0f, 1.0f));
  EXPECT_EQ(2, curve.AddKey(2.0f, 3.0f));
  // A second key at an existing time is refused with -1, and the old value 7 stays.
  EXPECT_EQ(-1, curve.AddKey(1.0f, 100.0f));
  EXPECT_EQ(7.0f, curve.Evaluate(1.0f));
  curve.RemoveKey(1);
  // An index past the end is ignored, so only the middle key is gone.
  curve.RemoveKey(10);
  ASSERT_EQ(2, curve.length());
  EXPECT_FLOAT_EQ(2.0f, curve.Evaluate(1.0f));
}

TEST(GradientTest, NewGradientIsOpaqueWhite) {
  Gradient g;
  EXPECT_TRUE(ColorEquals(Color::white(), g.Evaluate(0.3f)));
  g.SetKeys({}, {});
  EXPECT_TRUE(ColorEquals(Color::white(), g.Evaluate(0.3f)));
}

TEST(GradientTest, BlendInterpolatesColourAndAlphaSeparately) {
  Gradient g;
  // Colour and alpha have separate key times: at 0.25 red is still 0.75, while alpha has already
  // dropped from 1 to 0.5.
  g.SetKeys({{Color::blue(), 1.0f}, {Color::red(), 0.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
  EXPECT_TRUE(ColorEquals(Color(0.5f, 0.0f, 0.5f, 0.0f), g.Evaluate(0.5f)));
  EXPECT_TRUE(ColorEquals(Color(0.75f, 0.0f, 0.25f, 0.5f), g.Evaluate(0.25f)));
  EXPECT_TRUE(ColorEquals(Color(1.0f, 0.0f, 0.0f, 1.0f), g.Evaluate(-1.0f)));
  EXPECT_TRUE(ColorEquals(Color(0.0f, 0.0f, 1.0f, 0.0f), g.Evaluate(2.0f)));
}

TEST(GradientTest, FixedUsesTheFirstKeyAtOrAfterTheTime) {
  Gradient g;
  g.SetMode(GradientMode::Fixed);
  g.SetKeys({{Color::red(), 0.25f}, {Color::green(), 0.5f}, {Color::blue(), 1.0f}},
            {{1.0f, 0.5f}, {0.2f, 0.8f}});
  struct Case {
    float time;
    Color expected;
  };
  // At 0.6 the next colour key is blue at 1.0 and the next alpha key is 0.2 at 0.8. Past the last
  // key, that key's value holds.
  const Case cases[] = {
      {0.0f, Color(1, 0, 0, 1)},    {0.25f, Color(1, 0, 0, 1)},   {0.3f, Color(0, 1, 0, 1)},
      {0.5f, Color(0, 1, 0, 1)},    {0.6f, Color(0, 0, 1, 0.2f)}, {1.0f, Color(0, 0, 1, 0.2f)},
      {5.0f, Color(0, 0, 1, 0.2f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    EXPECT_TRUE(ColorEquals(c.expected, g.Evaluate(c.time)));
  }
}

}  // namespace
}  // namespace cw
