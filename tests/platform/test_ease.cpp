/*
 * Checks the easing functions by feeding elapsed time and duration to Evaluate and comparing the
 * result with known numbers or with a related ease. Loops over the whole Ease enum cover the
 * shared rules: end points, NaN input and name lookup. Separate cases cover the optional
 * parameters, which mean overshoot for Back, amplitude and period for Elastic, and count and power
 * for Flash. Custom eases come in either as an EaseFunction or as an AnimationCurve wrapped by
 * CurveEase.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

#include "platform/base/curve.h"
#include "platform/base/ease.h"

namespace cw {
namespace {

// Relies on the enumerators running from 0 without gaps and on INTERNAL_Custom being the last; one
// added after it would be left out of the loops below.
constexpr int kEaseCount = static_cast<int>(Ease::INTERNAL_Custom) + 1;

bool IsFlash(Ease e) {
  return e == Ease::Flash || e == Ease::InFlash || e == Ease::OutFlash || e == Ease::InOutFlash;
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  // The loop also takes in Unset and INTERNAL_Custom, so both must give a usable ease even when no
  // function is supplied.
  for (int i = 0; i < kEaseCount; ++i) {
    const Ease e = static_cast<Ease>(i);
    if (IsFlash(e)) continue;  // a flash ends where its flash count leaves it; tested below
    SCOPED_TRACE(std::string(EaseName(e)));
    EXPECT_NEAR(0.0f, Evaluate(e, 0.0f, 1.0f), 1e-5f);
    EXPECT_NEAR(1.0f, Evaluate(e, 1.0f, 1.0f), 1e-5f);
    EXPECT_NEAR(0.0f, Evaluate(e, 0.0f, 2.5f), 1e-5f);
    EXPECT_NEAR(1.0f, Evaluate(e, 2.5f, 2.5f), 1e-5f);
  }
}

TEST(EaseTest, KnownMidValues) {
  struct Case {
    Ease ease;
    float progress;
    float expected;
  };
  // The composite eases follow from the simple ones. OutBounce at 0.5 is 0.765625, so InBounce is
  // 1 - 0.765625 = 0.234375, and InOutBounce at 0.25 is half of that. Unset gives the same 0.75 as
  // OutQuad.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::Unset, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutQuart, 0.25f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InSine, 1.0f / 3.0f, 0.1339746f},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InOutExpo, 0.25f, 0.015625f},
      {Ease::OutCirc, 0.5f, 0.8660254f},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.25f, 0.1171875f},
      {Ease::OutElastic, 0.5f, 0.9783663f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EaseName(c.ease)));
    // Evaluated over a 2-second tween: only the progress matters.
    EXPECT_NEAR(c.expected, Evaluate(c.ease, c.progress * 2.0f, 2.0f), 1e-5f);
  }
}

TEST(EaseTest, ElapsedIsClampedAndZeroDurationIsFinished) {
  // Without the clamp, InQuad would return 25 here, and 1 for the elapsed time of -1 below.
  EXPECT_EQ(1.0f, Evaluate(Ease::InQuad, 5.0f, 1.0f));
  EXPECT_EQ(0.0f, Evaluate(Ease::InQuad, -1.0f, 1.0f));
  // A duration of zero or less returns the end value, even at elapsed 0, where a division would
  // give NaN.
  EXPECT_EQ(1.0f, Evaluate(Ease::InOutElastic, 0.0f, 0.0f));
  EXPECT_EQ(1.0f, Evaluate(Ease::OutBack, 3.0f, -1.0f));
}

TEST(EaseTest, NanElapsedCountsAsTheStart) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (int i = 0; i < kEaseCount; ++i) {
    const Ease e = static_cast<Ease>(i);
    // Compares with the ease's own start rather than with 0. A NaN result would also fail, since
    // NaN equals nothing.
    EXPECT_EQ(Evaluate(e, 0.0f, 2.0f), Evaluate(e, nan, 2.0f)) << EaseName(e);
  }
  // A curve ease reads the curve's first key instead of running off its key array.
  const AnimationCurve single({{0.5f, 3.0f, 0, 0}});
  EXPECT_EQ(3.0f, EvaluateCurve(single, nan, 1.0f));
  const AnimationCurve line = AnimationCurve::Linear(1.0f, 4.0f, 2.0f, 6.0f);
  EXPECT_EQ(4.0f, Evaluate(Ease::INTERNAL_Custom, CurveEase(line), nan, 1.0f));
}

TEST(EaseTest, BackOvershootParameter) {
  // Without overshoot the Back eases are the cubic ones.
  for (float p : {0.1f, 0.4f, 0.7f, 0.9f}) {
    EXPECT_NEAR(Evaluate(Ease::OutCubic, p, 1.0f), Evaluate(Ease::OutBack, p, 1.0f, 0.0f), 1e-6f);
    EXPECT_NEAR(Evaluate(Ease::InOutCubic, p, 1.0f), Evaluate(Ease::InOutBack, p, 1.0f, 0.0f),
                1e-6f);
  }
  // With the default overshoot of about 1.70158 the result at 0.8 is about 1.046; with 3 it is
  // 1.088.
  EXPECT_GT(Evaluate(Ease::OutBack, 0.8f, 1.0f), 1.0f);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.8f, 1.0f, 3.0f), Evaluate(Ease::OutBack, 0.8f, 1.0f));
}

TEST(EaseTest, ElasticPeriodIsInSecondsAndScalesWithDuration) {
  // Fills the amplitude argument so that the period after it can be passed.
  const float a = kDefaultOvershoot;
  for (Ease e : {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic}) {
    SCOPED_TRACE(std::string(EaseName(e)));
    // The default period follows the duration.
    EXPECT_NEAR(Evaluate(e, 0.3f, 1.0f), Evaluate(e, 0.6f, 2.0f), 1e-5f);
    // An explicit period is seconds: 0.6 s over 2 s is 0.3 s over 1 s.
    EXPECT_NEAR(Evaluate(e, 0.3f, 1.0f, a, 0.3f), Evaluate(e, 0.6f, 2.0f, a, 0.6f), 1e-5f);
    // Amplitudes below 1 count as 1.
    EXPECT_NEAR(Evaluate(e, 0.3f, 1.0f, 0.2f), Evaluate(e, 0.3f, 1.0f, 1.0f), 1e-6f);
  }
  // InOut defaults to a longer period than Out; giving it 0.45 explicitly changes nothing.
  EXPECT_NEAR(Evaluate(Ease::InOutElastic, 0.7f, 1.0f),
              Evaluate(Ease::InOutElastic, 0.7f, 1.0f, a, 0.45f), 1e-6f);
  // Shows that the period does change this sample, so the match with 0.45 above means something.
  EXPECT_NE(Evaluate(Ease::InOutElastic, 0.7f, 1.0f),
            Evaluate(Ease::InOutElastic, 0.7f, 1.0f, a, 0.3f));
}

TEST(EaseTest, FlashCountsFlashesAndPowerFades) {
  // Two flashes: up, down, up, down.
  const float two = 2.0f;
  // The count splits the duration into equal legs. With 2, the value climbs to 1 at half time and
  // returns to 0 at the end.
  EXPECT_NEAR(0.5f, Evaluate(Ease::Flash, 0.25f, 1.0f, two), 1e-6f);
  EXPECT_NEAR(1.0f, Evaluate(Ease::Flash, 0.5f, 1.0f, two), 1e-6f);
  EXPECT_NEAR(0.5f, Evaluate(Ease::Flash, 0.75f, 1.0f, two), 1e-6f);
  EXPECT_NEAR(0.0f, Evaluate(Ease::Flash, 1.0f, 1.0f, two), 1e-6f);
  // An odd count ends on the end value; every shape starts at the start value.
  for (Ease e : {Ease::Flash, Ease::InFlash, Ease::OutFlash, Ease::InOutFlash}) {
    SCOPED_TRACE(std::string(EaseName(e)));
    EXPECT_NEAR(0.0f, Evaluate(e, 0.0f, 1.0f, 3.0f), 1e-6f);
    // Three legs go up, down, up and finish at 1; four finish at 0, with or without power.
    EXPECT_NEAR(1.0f, Evaluate(e, 1.0f, 1.0f, 3.0f), 1e-6f);
    EXPECT_NEAR(0.0f, Evaluate(e, 1.0f, 1.0f, 4.0f, 0.7f), 1e-6f);
  }
  // Time 0.25 is halfway through the first leg: InFlash squares that 0.5 to 0.25, and OutFlash
  // mirrors it to 0.75.
  EXPECT_NEAR(0.25f, Evaluate(Ease::InFlash, 0.25f, 1.0f, two), 1e-6f);
  EXPECT_NEAR(0.75f, Evaluate(Ease::OutFlash, 0.25f, 1.0f, two), 1e-6f);
  // Power: positive fades the flashes over time, negative grows them.
  const float earlyPeak = Evaluate(Ease::Flash, 0.125f, 1.0f, 4.0f, 0.8f);
  // With four legs, 0.125 and 0.625 both lie halfway up a rising leg and would be equal without
  // power, so only the fade separates them.
  const float latePeak = Evaluate(Ease::Flash, 0.625f, 1.0f, 4.0f, 0.8f);
  EXPECT_GT(earlyPeak, latePeak);
  EXPECT_LT(Evaluate(Ease::Flash, 0.125f, 1.0f, 4.0f, -0.8f),
            Evaluate(Ease::Flash, 0.625f, 1.0f, 4.0f, -0.8f));
  EXPECT_NEAR(0.5f, Evaluate(Ease::Flash, 0.5f, 1.0f, two, 1.0f), 1e-6f);
}

TEST(EaseTest, NamesRoundTrip) {
  std::set<std::string_view> names;
  for (int i = 0; i < kEaseCount; ++i) {
    const Ease e = static_cast<Ease>(i);
    const std::string_view name = EaseName(e);
    ASSERT_FALSE(name.empty());
    // insert reports false for a repeated name, which would make the lookup back to an enumerator
    // ambiguous. The set holds views, so the names must outlive the loop.
    EXPECT_TRUE(names.insert(name).second) << name;
    EXPECT_EQ(e, EaseFromName(name));
  }
  EXPECT_EQ("InOutSine", EaseName(Ease::InOutSine));
  EXPECT_EQ(Ease::OutBack, EaseFromName("OutBack"));
  // Lookup is exact: wrong case, an empty string and a trailing space all give nullopt.
  EXPECT_EQ(std::nullopt, EaseFromName("outback"));
  EXPECT_EQ(std::nullopt, EaseFromName(""));
  EXPECT_EQ(std::nullopt, EaseFromName("OutBack "));
}

TEST(EaseTest, CustomEasesAndCurves) {
  const EaseFunction half = [](float elapsed, float duration, float, float) {
    return elapsed / duration * 0.5f;
  };
  EXPECT_FLOAT_EQ(0.25f, Evaluate(Ease::INTERNAL_Custom, half, 1.0f, 2.0f));
  EXPECT_FLOAT_EQ(0.75f, Evaluate(Ease::OutQuad, half, 1.0f, 2.0f));  // only for custom
  // An empty function falls back to the OutQuad value instead of being called.
  EXPECT_FLOAT_EQ(0.75f, Evaluate(Ease::INTERNAL_Custom, EaseFunction(), 1.0f, 2.0f));

  // The tween's progress runs over the curve's whole key span.
  const AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 4.0f, 2.0f);
  // Progress 0.5 maps to curve time 2 of 4, where the line has reached 1.
  EXPECT_FLOAT_EQ(1.0f, EvaluateCurve(curve, 0.5f, 1.0f));
  EXPECT_FLOAT_EQ(2.0f, EvaluateCurve(curve, 9.0f, 1.0f));
  const EaseFunction fromCurve = CurveEase(curve);
  EXPECT_FLOAT_EQ(0.5f, Evaluate(Ease::INTERNAL_Custom, fromCurve, 1.0f, 4.0f));
  EXPECT_EQ(0.0f, EvaluateCurve(AnimationCurve(), 0.5f, 1.0f));
}

}  // namespace
}  // namespace cw
