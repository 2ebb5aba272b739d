/*
 * Checks the math helpers and the random generator against hand-worked values, mostly at the edges
 * where a plain formula breaks down: ties, overflow, zero-length vectors, opposite directions and
 * gimbal lock. Many tests walk a table of cases, and others feed one helper's result into its
 * inverse and compare with the start. Exact comparison is used where a helper must return a
 * precise value, such as the target itself, and a tolerance where rounding is expected. Rotations
 * are compared with QuatEquals or QuatAngle, since a quaternion and its negative mean the same
 * rotation. Random draws use fixed seeds, so a failure repeats.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

#include "platform/base/mathf.h"
#include "platform/base/random.h"
#include "support/expect_vec_near.h"

namespace cw {
namespace {

using test::ExpectVecNear;

// --- rounding -----------------------------------------------------------------------------

TEST(MathfRound, HalfToEvenAndHalfAwayFromZero) {
  // Each value carries both expected results, because the two roundings differ only on some ties:
  // 2.5 gives 2 to even but 3 away from zero, while 1.5 gives 2 both ways.
  struct Case {
    float value;
    float halfEven;
    float awayFromZero;
  };
  // 0.49999997 and 16777215 catch rounding done as floor(x + 0.5). In float, both sums round up
  // before the floor, giving 1 and 16777216.
  const Case cases[] = {
      {0.5f, 0.0f, 1.0f},    {1.5f, 2.0f, 2.0f},   {2.5f, 2.0f, 3.0f},
      {3.5f, 4.0f, 4.0f},    {-0.5f, 0.0f, -1.0f}, {-1.5f, -2.0f, -2.0f},
      {-2.5f, -2.0f, -3.0f}, {0.49999997f, 0, 0},  {2.5000002f, 3.0f, 3.0f},
      {-3.2f, -3.0f, -3.0f}, {7.0f, 7.0f, 7.0f},   {16777215.0f, 16777215.0f, 16777215.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // Negative zero equals zero here, so the -0.5 case does not check the sign of the result.
    EXPECT_EQ(c.halfEven, Round(c.value));
    EXPECT_EQ(static_cast<int>(c.halfEven), RoundToInt(c.value));
    EXPECT_EQ(c.awayFromZero, RoundAwayFromZero(c.value));
  }
}

TEST(MathfRound, IntConversionsSaturateInsteadOfOverflowing) {
  // Converting a float that does not fit an int is undefined in C++, so the limits have to be
  // applied before the cast. NaN is on neither side of a limit and gets its own answer, 0.
  EXPECT_EQ(INT_MAX, RoundToInt(1e20f));
  EXPECT_EQ(INT_MIN, RoundToInt(-1e20f));
  EXPECT_EQ(0, RoundToInt(std::nanf("")));
  EXPECT_EQ(INT_MAX, FloorToInt(kInfinity));
  // A plain cast would give -2 for both of these. Floor has to go down to -3, while ceil goes up
  // to -2.
  EXPECT_EQ(-3, FloorToInt(-2.5f));
  EXPECT_EQ(-2, CeilToInt(-2.5f));
}

// --- approximate equality -----------------------------------------------------------------

TEST(MathfEquality, VectorsCompareBySquaredDistance) {
  // 9.8e-11 is inside the tolerance and 1.0082e-10 outside; split over two axes so a
  // per-component check would give the wrong answer.
  EXPECT_TRUE(VecEquals(Vec3(0.0f), Vec3(7.0e-6f, 7.0e-6f, 0.0f)));
  EXPECT_FALSE(VecEquals(Vec3(0.0f), Vec3(7.1e-6f, 7.1e-6f, 0.0f)));
  // Along a single axis the limit is a distance of 1e-5, the square root of 1e-10.
  EXPECT_TRUE(VecEquals(Vec3(0.0f), Vec3(0.0f, 0.0f, 9.9e-6f)));
  EXPECT_FALSE(VecEquals(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.01e-5f)));
  // Floats near 2 are about 2.4e-7 apart, so the offset is rounded when added. These values keep
  // enough distance from the limit for that not to matter.
  EXPECT_TRUE(VecEquals(Vec2(1.0f, 2.0f), Vec2(1.0f, 2.0f + 9.5e-6f)));
  EXPECT_FALSE(VecEquals(Vec2(1.0f, 2.0f), Vec2(1.0f, 2.0f + 1.2e-5f)));
}

TEST(MathfEquality, ColoursCompareRgbaOrRgbOnly) {
  const Color base(0.2f, 0.4f, 0.6f, 1.0f);
  // The error is split between red and alpha to show that their squares are summed: 2 * (7.0e-6)^2
  // = 9.8e-11 passes, while 2 * (7.2e-6)^2 = 1.04e-10 fails.
  EXPECT_TRUE(ColorEquals(base, Color(0.2f + 7.0e-6f, 0.4f, 0.6f, 1.0f - 7.0e-6f)));
  EXPECT_FALSE(ColorEquals(base, Color(0.2f + 7.2e-6f, 0.4f, 0.6f, 1.0f - 7.2e-6f)));
  // Alpha counts for ColorEquals, not for RgbEquals.
  const Color translucent(0.2f, 0.4f, 0.6f, 0.5f);
  EXPECT_FALSE(ColorEquals(base, translucent));
  EXPECT_TRUE(RgbEquals(base, translucent));
  EXPECT_FALSE(RgbEquals(base, Color(0.2f, 0.4f, 0.6f + 1.2e-5f, 1.0f)));
}

TEST(MathfColor, OperatorsAndLerp) {
  const Color c = Color(0.5f, 0.25f, 1.0f, 1.0f) * Color(0.5f, 1.0f, 0.0f, 0.5f);
  EXPECT_TRUE(ColorEquals(Color(0.25f, 0.25f, 0.0f, 0.5f), c));
  // Doubling white gives components of 2, alpha included. The subtraction gets back to 1 only if
  // nothing is clamped in between.
  EXPECT_TRUE(ColorEquals(Color(1.0f, 1.0f, 1.0f, 1.0f), Color::white() * 2.0f - Color::white()));
  EXPECT_TRUE(ColorEquals(Color(0.5f, 0.0f, 0.5f, 1.0f), Lerp(Color::red(), Color::blue(), 0.5f)));
  EXPECT_TRUE(ColorEquals(Color::blue(), Lerp(Color::red(), Color::blue(), 3.0f)));  // clamped
  EXPECT_EQ(0.0f, Color::clear().a);
}

TEST(MathfColor, HsvRoundTrip) {
  struct Case {
    Color rgb;
    float h, s, v;
  };
  // Hue is a fraction of a full turn. For (0.2, 0.4, 0.6) the spread is 0.4, so s = 0.4 / 0.6 =
  // 2/3 and h = (4 + (0.2 - 0.4) / 0.4) / 6 = 7/12. Grey has no spread and black has no maximum to
  // divide by, so both must yield zeros.
  const Case cases[] = {
      {Color::red(), 0.0f, 1.0f, 1.0f},
      {Color::green(), 1.0f / 3.0f, 1.0f, 1.0f},
      {Color::blue(), 2.0f / 3.0f, 1.0f, 1.0f},
      {Color::magenta(), 5.0f / 6.0f, 1.0f, 1.0f},
      {Color(0.5f, 0.5f, 0.5f), 0.0f, 0.0f, 0.5f},
      {Color(0.2f, 0.4f, 0.6f), 7.0f / 12.0f, 2.0f / 3.0f, 0.6f},
      {Color::black(), 0.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    float h, s, v;
    RGBToHSV(c.rgb, h, s, v);
    EXPECT_NEAR(c.h, h, 1e-5f);
    EXPECT_NEAR(c.s, s, 1e-5f);
    EXPECT_NEAR(c.v, v, 1e-5f);
    // Converts back from the computed values, not the table's, so the two functions are tested as
    // a pair.
    const Color back = HSVToRGB(h, s, v);
    EXPECT_NEAR(c.rgb.r, back.r, 1e-5f);
    EXPECT_NEAR(c.rgb.g, back.g, 1e-5f);
    EXPECT_NEAR(c.rgb.b, back.b, 1e-5f);
  }
  // Hue wraps round: 1 is red again.
  EXPECT_TRUE(ColorEquals(Color::red(), HSVToRGB(1.0f, 1.0f, 1.0f)));
}

// --- layers -------------------------------------------------------------------------------

TEST(MathfLayers, OnlyTheThirtyTwoLayersAreOnAMask) {
  struct Case {
    int layer;
    std::uint32_t mask;
    bool in;
  };
  // Shifting a 32-bit value by a negative count or by 32 and more is undefined in C++. Hardware
  // often uses only the low five bits, which would turn both 33 and -31 into layer 1, so the layer
  // has to be checked before the shift.
  const Case cases[] = {
      {0, kEverythingMask, true},
      {31, kEverythingMask, true},
      {5, 1u << 5, true},
      {5, ~(1u << 5), false},
      {5, 0u, false},
      {32, kEverythingMask, false},
      {33, 1u << 1, false},  // no wrapping onto layer 1
      {-1, kEverythingMask, false},
      {-31, 1u << 1, false},
      {INT_MAX, kEverythingMask, false},
      {INT_MIN, kEverythingMask, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.in, LayerInMask(c.layer, c.mask)) << "layer " << c.layer << " mask " << c.mask;
  }
}

// --- scalar helpers -----------------------------------------------------------------------

TEST(MathfScalar, AngleWrapping) {
  EXPECT_FLOAT_EQ(270.0f, PositiveAngle(-90.0f));
  EXPECT_EQ(0.0f, PositiveAngle(720.0f));
  EXPECT_EQ(0.0f, PositiveAngle(360.0f));
  // Needs signbit because -0.0 compares equal to 0.0.
  EXPECT_FALSE(std::signbit(PositiveAngle(-0.0f)));
  // A tiny negative would round to 360 itself; it must stay inside [0,360).
  EXPECT_LT(PositiveAngle(-1e-6f), 360.0f);
  // The plain difference is -340, and adding a full turn gives the short way, 20. At exactly half
  // a turn either way is equally short, and the positive one is expected.
  EXPECT_FLOAT_EQ(20.0f, DeltaAngle(350.0f, 10.0f));
  EXPECT_FLOAT_EQ(-20.0f, DeltaAngle(10.0f, 350.0f));
  EXPECT_FLOAT_EQ(180.0f, DeltaAngle(0.0f, 180.0f));
  // Half of the 20 degree difference is added to 350, and the result is not wrapped, so it is 360
  // and not 0.
  EXPECT_FLOAT_EQ(360.0f, LerpAngle(350.0f, 10.0f, 0.5f));
  EXPECT_FLOAT_EQ(355.0f, MoveTowardsAngle(350.0f, 10.0f, 5.0f));
  // When the step covers the remaining 20 degrees, the target comes back as it was given: 10, not
  // 370.
  EXPECT_FLOAT_EQ(10.0f, MoveTowardsAngle(350.0f, 10.0f, 50.0f));
  // Repeat wraps negatives upward: -1 + 3 = 2.
  EXPECT_FLOAT_EQ(2.0f, Repeat(-1.0f, 3.0f));
  // PingPong with length 2 has a period of 4. At 3 it is on the way back, 4 - 3 = 1, and at 5 it
  // is on the way up again, also 1.
  EXPECT_FLOAT_EQ(1.0f, PingPong(3.0f, 2.0f));
  EXPECT_FLOAT_EQ(1.0f, PingPong(5.0f, 2.0f));
}

TEST(MathfScalar, InterpolationHelpers) {
  EXPECT_FLOAT_EQ(0.25f, InverseLerp(10.0f, 20.0f, 12.5f));
  EXPECT_EQ(1.0f, InverseLerp(10.0f, 20.0f, 30.0f));
  EXPECT_EQ(0.0f, InverseLerp(5.0f, 5.0f, 5.0f));  // no division by zero
  EXPECT_EQ(20.0f, Lerp(10.0f, 20.0f, 2.0f));
  EXPECT_EQ(30.0f, LerpUnclamped(10.0f, 20.0f, 2.0f));
  EXPECT_EQ(3.0f, MoveTowards(0.0f, 10.0f, 3.0f));
  EXPECT_EQ(10.0f, MoveTowards(9.0f, 10.0f, 3.0f));  // never overshoots
  EXPECT_EQ(-3.0f, MoveTowards(0.0f, -10.0f, 3.0f));
  // 1 + 1e-7 rounds to the very next float above 1, so this is the smallest difference possible
  // there.
  EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Approximately(1.0f, 1.0001f));
  // Zero counts as positive, so the result is never 0 for it.
  EXPECT_EQ(1.0f, Sign(0.0f));
}

TEST(MathfSmoothDamp, ConvergesWithoutOvershoot) {
  float value = 0.0f;
  float velocity = 0.0f;
  float previous = value;
  for (int frame = 0; frame < 300; ++frame) {
    // SmoothDamp updates velocity through the reference, so the same variable must be passed on
    // every step. The loop covers 5 seconds, many times the smoothing time of 0.3.
    value = SmoothDamp(value, 10.0f, velocity, 0.3f, 1.0f / 60.0f);
    ASSERT_LE(value, 10.0f);
    // Together with the upper bound, this demands steady progress: no step back and no swing past
    // the target.
    ASSERT_GE(value, previous);
    previous = value;
  }
  EXPECT_NEAR(10.0f, value, 1e-3f);
}

TEST(MathfSmoothDamp, WouldBeOvershootStopsOnTarget) {
  // Moving fast towards the target, one step would carry it to about 11.7.
  float velocity = 200.0f;
  EXPECT_EQ(10.0f, SmoothDamp(0.0f, 10.0f, velocity, 0.3f, 0.1f));
  // The velocity must be cleared as well. If the old 200 were kept, the next call would start by
  // pushing past the target again.
  EXPECT_EQ(0.0f, velocity);
  Vec3 velocity3(0.0f, 0.0f, -200.0f);
  EXPECT_EQ(Vec3(0, 0, -10), SmoothDamp(Vec3(0.0f), Vec3(0, 0, -10), velocity3, 0.3f, 0.1f));
  EXPECT_EQ(Vec3(0.0f), velocity3);
}

TEST(MathfSmoothDamp, MaxSpeedLimitsProgress) {
  float value = 0.0f;
  float velocity = 0.0f;
  for (int frame = 0; frame < 60; ++frame) {
    // The last argument is the speed limit. Without it, a gap of 100 and a smoothing time of 0.2
    // would bring the value far beyond 2 within this second.
    value = SmoothDamp(value, 100.0f, velocity, 0.2f, 1.0f / 60.0f, 2.0f);
  }
  // One second at 2 units per second.
  EXPECT_LE(value, 2.05f);
  // The lower bound leaves room for speeding up from rest.
  EXPECT_GT(value, 1.5f);
}

TEST(MathfSmoothDamp, ZeroDeltaTimeAtTargetKeepsVelocityFinite) {
  float velocity = 0.0f;
  // A velocity computed as distance over time would be 0 / 0 here. The resulting NaN would stay in
  // the caller's variable and spoil each later step.
  EXPECT_EQ(5.0f, SmoothDamp(5.0f, 5.0f, velocity, 0.3f, 0.0f));
  EXPECT_TRUE(std::isfinite(velocity));
  Vec3 velocity3(0.0f);
  SmoothDamp(Vec3(1.0f), Vec3(1.0f), velocity3, 0.3f, 0.0f);
  EXPECT_TRUE(std::isfinite(velocity3.x));
}

TEST(MathfSmoothDamp, VectorConvergesAlongTheLine) {
  const Vec3 target(3.0f, -4.0f, 12.0f);
  Vec3 value(0.0f);
  Vec3 velocity(0.0f);
  // The start is the origin, so the target vector is also the direction of travel, and its length
  // of 13 is the distance to cover.
  for (int frame = 0; frame < 300; ++frame) {
    value = SmoothDamp(value, target, velocity, 0.25f, 1.0f / 30.0f);
    // Never past the target: the remaining offset keeps pointing the same way.
    ASSERT_GE(glm::dot(target - value, target), 0.0f);
  }
  ExpectVecNear(target, value, 1e-3f);
}

// --- vectors ------------------------------------------------------------------------------

TEST(MathfVector, Angles) {
  const Vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  EXPECT_FLOAT_EQ(90.0f, Angle(x, y));
  EXPECT_FLOAT_EQ(180.0f, Angle(x, -x));
  EXPECT_EQ(0.0f, Angle(Vec3(0.0f), x));
  // Too short to give a reliable direction, so it is treated like the zero vector.
  EXPECT_EQ(0.0f, Angle(Vec3(1e-8f, 0.0f, 0.0f), x));  // below the length threshold
  const Vec3 odd(0.3f, 0.7f, 0.1f);
  EXPECT_EQ(0.0f, Angle(odd, odd * 3.0f));  // rounding must not push acos out of range
  // The axis decides the sign: x turns to y counter-clockwise about +z, and the same turn seen
  // from -z is negative. The 2D form below counts counter-clockwise as positive.
  EXPECT_FLOAT_EQ(90.0f, SignedAngle(x, y, z));
  EXPECT_FLOAT_EQ(-90.0f, SignedAngle(x, y, -z));
  EXPECT_FLOAT_EQ(90.0f, SignedAngle(Vec2(1, 0), Vec2(0, 1)));
  EXPECT_FLOAT_EQ(-45.0f, SignedAngle(Vec2(1, 0), Vec2(1, -1)));
}

TEST(MathfVector, MoveTowardsAndNormalize) {
  ExpectVecNear(Vec3(3, 0, 0), MoveTowards(Vec3(0.0f), Vec3(10, 0, 0), 3.0f));
  // Only 1 unit is left and the step is 3, so the result is the target itself and can be compared
  // exactly.
  EXPECT_EQ(Vec3(10, 0, 0), MoveTowards(Vec3(9, 0, 0), Vec3(10, 0, 0), 3.0f));
  // Below the length threshold the result is zero, not a unit vector made from noise.
  EXPECT_EQ(Vec3(0.0f), Normalize(Vec3(1e-7f, 0.0f, 0.0f)));
  ExpectVecNear(Vec3(0, 0.6f, 0.8f), Normalize(Vec3(0, 3, 4)));
  EXPECT_FLOAT_EQ(2.0f, glm::length(ClampMagnitude(Vec3(0, 3, 4), 2.0f)));
  // The normal has length 2, so the projection must divide by its squared length: 5 * 2 / 4 = 2.5
  // normals, which removes exactly 5 from y.
  ExpectVecNear(Vec3(1, 0, 1), ProjectOnPlane(Vec3(1, 5, 1), Vec3(0, 2, 0)));
}

TEST(MathfVector, SlerpTurnsDirectionAndBlendsLength) {
  // Length and direction are blended separately: (2 + 4) / 2 = 3, and half of 90 degrees is 45. A
  // plain lerp would give (1, 2, 0), which is shorter and points at about 63 degrees.
  const Vec3 mid = Slerp(Vec3(2, 0, 0), Vec3(0, 4, 0), 0.5f);
  EXPECT_NEAR(3.0f, glm::length(mid), 1e-5f);
  EXPECT_NEAR(45.0f, Angle(Vec3(1, 0, 0), mid), 1e-3f);
  // Opposite directions still turn (about some perpendicular axis) instead of passing zero.
  const Vec3 half = Slerp(Vec3(1, 0, 0), Vec3(-1, 0, 0), 0.5f);
  EXPECT_NEAR(1.0f, glm::length(half), 1e-5f);
  EXPECT_NEAR(90.0f, Angle(Vec3(1, 0, 0), half), 1e-3f);
  ExpectVecNear(Vec3(0, 4, 0), Slerp(Vec3(2, 0, 0), Vec3(0, 4, 0), 1.5f));  // clamped
  ExpectVecNear(Vec3(0, 1, 0), Slerp(Vec3(0.0f), Vec3(0, 2, 0), 0.5f));     // zero: plain lerp
}

TEST(MathfVector, SlerpOfNearlyOppositeDirectionsTurnsTheShortWay) {
  // `to` lies a hair off the opposite of +X, on one side: the path must go round that side.
  struct Case {
    const char* name;
    // How far the end direction is from exactly opposite. At such small angles the cross product
    // that gives the turning axis is almost zero, yet it still has to pick the right side.
    float offDegrees;
    Vec3 side;
  };
  const Case cases[] = {
      {"0.03 deg towards +Y", 0.03f, Vec3(0, 1, 0)},
      {"0.03 deg towards -Y", 0.03f, Vec3(0, -1, 0)},
      {"0.03 deg towards +Z", 0.03f, Vec3(0, 0, 1)},
      {"0.001 deg towards -Z", 0.001f, Vec3(0, 0, -1)},
  };
  const Vec3 from(1, 0, 0);
  for (const Case& c : cases) {
    const float off = c.offDegrees * kDeg2Rad;
    // A unit vector: the cosine part points along -X and the sine part leans towards side.
    const Vec3 to = Vec3(-std::cos(off), 0, 0) + c.side * std::sin(off);
    // The short way round is just under half a turn, for example 180 - 0.03 = 179.97 degrees.
    const float total = 180.0f - c.offDegrees;
    for (float t : {0.25f, 0.5f, 0.75f}) {
      const Vec3 v = Slerp(from, to, t);
      // At a quarter and three quarters of the way the component along side is about sin(45) =
      // 0.707, and halfway it is about 1. Going round the wrong side would make it negative.
      EXPECT_GT(glm::dot(v, c.side), 0.7f) << c.name << " t=" << t;
      EXPECT_NEAR(total * t, Angle(from, v), 1e-2f) << c.name << " t=" << t;
      // The angles to both ends add up to the whole turn, so the point must lie on the arc between
      // them and not beside it.
      EXPECT_NEAR(total * (1 - t), Angle(v, to), 1e-2f) << c.name << " t=" << t;
    }
  }
}

TEST(MathfVector, PointCurves) {
  const Vec3 p0(0, 0, 0), p1(1, 2, 0), p2(2, 0, 0), p3(3, 2, 0);
  // The weights at 0.5 are 1/4, 1/2 and 1/4, giving x = 0.5 + 0.5 = 1 and y = 1. The middle point
  // only attracts the curve, while Catmull-Rom below passes through p1 and p2 and uses p0 and p3
  // for shape.
  ExpectVecNear(Vec3(1, 1, 0), QuadraticBezier(p0, p1, p2, 0.5f));
  ExpectVecNear(p2, QuadraticBezier(p0, p1, p2, 1.0f));
  ExpectVecNear(p1, CatmullRom(p0, p1, p2, p3, 0.0f));
  ExpectVecNear(p2, CatmullRom(p0, p1, p2, p3, 1.0f));
  // Uniform Catmull-Rom through evenly spaced points on a line moves evenly.
  ExpectVecNear(Vec3(1.5f, 0, 0),
                CatmullRom(Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(2, 0, 0), Vec3(3, 0, 0), 0.5f));
}

// --- rotations ----------------------------------------------------------------------------

TEST(MathfEuler, AppliesZThenXThenY) {
  // Z turns +X onto +Y, then X turns +Y onto +Z. Any other order ends elsewhere.
  ExpectVecNear(Vec3(0, 0, 1), EulerToQuat(90.0f, 0.0f, 90.0f) * Vec3(1, 0, 0));
  // Y turns +Z onto +X (right-handed).
  ExpectVecNear(Vec3(1, 0, 0), EulerToQuat(0.0f, 90.0f, 0.0f) * Vec3(0, 0, 1));
  // X alone turns +Z onto -Y, which pins down the direction of that turn too.
  ExpectVecNear(Vec3(0, -1, 0), EulerToQuat(90.0f, 0.0f, 0.0f) * Vec3(0, 0, 1));
}

TEST(MathfEuler, RoundTripGivesPositiveAngles) {
  // Some angles lie outside one turn on purpose: (45, 370, -725) should come back as (45, 10,
  // 355).
  const Vec3 cases[] = {
      {0, 0, 0},       {10, 20, 30},     {-10, -20, -30}, {45, 370, -725},
      {89.5f, 10, 20}, {-89.5f, 200, 5}, {30, 180, 180},  {0, 359.5f, 0.25f},
  };
  for (const Vec3& e : cases) {
    SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
    const Vec3 back = QuatToEuler(EulerToQuat(e));
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
      // |x| < 90 here, so the same three angles come back, wrapped.
      EXPECT_NEAR(0.0f, DeltaAngle(PositiveAngle(e[i]), back[i]), 2e-3f);
    }
  }
}

TEST(MathfEuler, AnyRotationSurvivesTheRoundTrip) {
  // Includes gimbal lock (x = +-90) and x beyond 90, which come back as another triple.
  const Vec3 cases[] = {{90, 30, 10}, {-90, 45, 20}, {120, 0, 0}, {200, 50, 300}, {270, 0, 15}};
  // The triples may differ, so only the rotations are compared: (120, 0, 0), for example, is the
  // same rotation as (60, 180, 180). At x = +-90 the y and z turns share an axis, and many triples
  // fit.
  for (const Vec3& e : cases) {
    SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
    const Quat q = EulerToQuat(e);
    const Vec3 back = QuatToEuler(q);
    EXPECT_TRUE(QuatEquals(q, EulerToQuat(back)));
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
  }
  // The hand-picked cases are followed by 200 random rotations, with a fixed seed so the same ones
  // are tried each run.
  Random random(7);
  for (int i = 0; i < 200; ++i) {
    const Quat q = random.NextRotation();
    ASSERT_TRUE(QuatEquals(q, EulerToQuat(QuatToEuler(q))));
  }
}

TEST(MathfRotation, LookRotationPointsZAlongForward) {
  EXPECT_TRUE(QuatEquals(glm::identity<Quat>(), LookRotation(Vec3(0, 0, 1))));
  const Vec3 forward = glm::normalize(Vec3(1, 2, -3));
  const Quat q = LookRotation(forward, Vec3(0, 1, 0));
  ExpectVecNear(forward, q * Vec3(0, 0, 1));
  // The up hint is not perpendicular to forward, so the rotation's own up can only lean towards
  // it. It must be at right angles to forward and still point upward.
  const Vec3 up = q * Vec3(0, 1, 0);
  EXPECT_NEAR(0.0f, glm::dot(up, forward), 1e-5f);
  EXPECT_GT(up.y, 0.0f);
  // The local X axis is up cross forward. The opposite order would mirror the frame.
  ExpectVecNear(glm::cross(up, forward), q * Vec3(1, 0, 0));
  // Degenerate inputs give usable rotations.
  EXPECT_TRUE(QuatEquals(glm::identity<Quat>(), LookRotation(Vec3(0.0f))));
  // Forward and up are parallel, so their cross product is zero and gives no right axis. Forward
  // still has to be honoured, with some other up chosen.
  ExpectVecNear(Vec3(0, 1, 0), LookRotation(Vec3(0, 1, 0), Vec3(0, 1, 0)) * Vec3(0, 0, 1));
}

TEST(MathfRotation, FromToAngleAxisAndAngles) {
  // The inputs have lengths 2 and 3, so only their directions may count.
  ExpectVecNear(Vec3(0, 1, 0), FromToRotation(Vec3(2, 0, 0), Vec3(0, 3, 0)) * Vec3(1, 0, 0));
  // For opposite vectors the cross product is zero, so a perpendicular axis has to be picked. Any
  // such axis takes +X to -X, so the test checks only where the vector ends.
  ExpectVecNear(Vec3(-1, 0, 0), FromToRotation(Vec3(1, 0, 0), Vec3(-1, 0, 0)) * Vec3(1, 0, 0));
  EXPECT_TRUE(QuatEquals(glm::identity<Quat>(), FromToRotation(Vec3(0.0f), Vec3(1, 0, 0))));
  EXPECT_TRUE(QuatEquals(glm::identity<Quat>(), AngleAxis(90.0f, Vec3(0.0f))));
  // The axis is deliberately not of unit length. Used as it is, it would not give a pure rotation.
  const Quat yaw = AngleAxis(90.0f, Vec3(0, 2, 0));
  ExpectVecNear(Vec3(1, 0, 0), yaw * Vec3(0, 0, 1));
  EXPECT_NEAR(90.0f, QuatAngle(glm::identity<Quat>(), yaw), 1e-3f);
  EXPECT_EQ(0.0f, QuatAngle(yaw, -yaw));  // same rotation
}

TEST(MathfRotation, SlerpAndRotateTowards) {
  const Quat from = glm::identity<Quat>();
  const Quat to = AngleAxis(90.0f, Vec3(0, 1, 0));
  EXPECT_NEAR(45.0f, QuatAngle(from, Slerp(from, to, 0.5f)), 1e-3f);
  // Takes the short way even when the target is given as its negative.
  EXPECT_NEAR(45.0f, QuatAngle(from, Slerp(from, -to, 0.5f)), 1e-3f);
  // The amount is clamped to 1, so the slerp stops at the target.
  EXPECT_TRUE(QuatEquals(to, Slerp(from, to, 2.0f)));
  const Quat step = RotateTowards(from, to, 30.0f);
  EXPECT_NEAR(30.0f, QuatAngle(from, step), 1e-3f);
  EXPECT_NEAR(60.0f, QuatAngle(step, to), 1e-3f);
  // A step of 200 degrees exceeds the 90 that are left and must end on the target without passing
  // it.
  EXPECT_TRUE(QuatEquals(to, RotateTowards(from, to, 200.0f)));
}

TEST(MathfRotation, QuatAngleKeepsSmallAngles) {
  const Quat start = EulerToQuat(30.0f, 40.0f, 50.0f);
  const Vec3 axis = glm::normalize(Vec3(1, 2, 3));
  // The smallest angles rule out taking acos of the dot product. For 0.0005 degrees the cosine of
  // the half angle differs from 1 by about 1e-11, which a float cannot hold, so the answer would
  // be 0.
  for (float degrees : {0.0005f, 0.01f, 0.1f, 0.15f, 1.0f, 45.0f, 179.5f}) {
    const Quat turn = AngleAxis(degrees, axis);
    EXPECT_NEAR(degrees, QuatAngle(glm::identity<Quat>(), turn), degrees * 1e-4f) << degrees;
    // Multiplying by start adds rounding of its own, hence the small fixed allowance on top of the
    // relative one. The identity case above does without it.
    EXPECT_NEAR(degrees, QuatAngle(start, turn * start), 5e-5f + degrees * 1e-4f) << degrees;
    EXPECT_NEAR(degrees, QuatAngle(start, -(turn * start)), 5e-5f + degrees * 1e-4f) << degrees;
  }
  EXPECT_EQ(0.0f, QuatAngle(start, start));
}

TEST(MathfRotation, RotateTowardsStepsByTheMaximumHoweverCloseTheTarget) {
  struct Case {
    float apart;  // degrees between from and to
    float maxDegrees;
    float fromFrom;  // expected angle of the result from `from`
    float fromTo;    // and from `to`
  };
  // A negative maximum turns away from the target: 90 apart by -10 ends 10 from the start and 100
  // from the target. A maximum above the gap stops on the target, as in 0.1 by 0.5. Tiny gaps
  // follow the same rules, so being close must not count as having arrived.
  const Case cases[] = {
      {0.1f, 0.0f, 0.0f, 0.1f},       {0.1f, -1.0f, 1.0f, 1.1f},     {0.1f, 0.04f, 0.04f, 0.06f},
      {0.1f, 0.5f, 0.1f, 0.0f},       {0.01f, -0.02f, 0.02f, 0.03f}, {90.0f, 0.0f, 0.0f, 90.0f},
      {90.0f, -10.0f, 10.0f, 100.0f}, {90.0f, 30.0f, 30.0f, 60.0f},
  };
  const Quat from = EulerToQuat(10.0f, 20.0f, 30.0f);
  const Vec3 axis = glm::normalize(Vec3(-2, 1, 0.5f));
  for (const Case& c : cases) {
    // The turn is multiplied on the left, so it is applied after from, and the two rotations are
    // exactly c.apart degrees apart.
    const Quat to = AngleAxis(c.apart, axis) * from;
    const Quat step = RotateTowards(from, to, c.maxDegrees);
    const float tolerance = 5e-5f + c.apart * 1e-4f;
    EXPECT_NEAR(c.fromFrom, QuatAngle(from, step), tolerance) << c.apart << " by " << c.maxDegrees;
    EXPECT_NEAR(c.fromTo, QuatAngle(step, to), tolerance) << c.apart << " by " << c.maxDegrees;
  }
}

// --- random -------------------------------------------------------------------------------

TEST(RandomSource, SameSeedSameSequence) {
  Random a(1234);
  Random b(1234);
  Random c(1235);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const std::uint32_t x = a.NextUInt();
    ASSERT_EQ(x, b.NextUInt());
    // Different seeds may still agree on a single draw, so one difference in 100 is enough.
    differs |= x != c.NextUInt();
  }
  EXPECT_TRUE(differs);

  // Uses the shared static generator and mixes floats, an integer and a vector, so reseeding must
  // reproduce the sequence across different kinds of draw.
  auto draw = [] {
    std::vector<float> out;
    for (int i = 0; i < 20; ++i) out.push_back(Random::value());
    out.push_back(static_cast<float>(Random::Range(0, 1000)));
    out.push_back(Random::insideUnitSphere().x);
    return out;
  };
  Random::InitState(99);
  const auto first = draw();
  Random::InitState(99);
  EXPECT_EQ(first, draw());
}

TEST(RandomSource, StateRestoresTheSequence) {
  Random r(5);
  // Draws once before saving, so the saved state is one from the middle of the sequence and not
  // the one the seed gave.
  r.NextUInt();
  const Random::State saved = r.state();
  const std::uint32_t expected = r.NextUInt();
  Random other(77);
  other.SetState(saved);
  EXPECT_EQ(expected, other.NextUInt());
  // The all-zero state would be stuck on zero forever.
  other.SetState({0, 0, 0, 0});
  // The OR is zero only if both draws are zero, so a single zero draw would not fail the test.
  EXPECT_NE(0u, other.NextUInt() | other.NextUInt());
}

TEST(RandomSource, RangesStayInBounds) {
  Random r(42);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    // The integer range excludes its upper end, so -2 to 3 can give the five values -2 to 2. The
    // float range below may include its upper end.
    const int n = r.NextRange(-2, 3);
    ASSERT_GE(n, -2);
    ASSERT_LT(n, 3);
    seen.insert(n);
    const float f = r.NextRange(1.5f, 2.5f);
    ASSERT_GE(f, 1.5f);
    ASSERT_LE(f, 2.5f);
    const float v = r.NextValue();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    // The width of this range is 2^32 - 1, which does not fit an int and has to be computed in an
    // unsigned or wider type.
    const int wide = r.NextRange(INT_MIN, INT_MAX);
    ASSERT_LT(wide, INT_MAX);
  }
  EXPECT_EQ(5u, seen.size());
  // An empty or reversed range gives the lower bound, so there is no remainder by zero.
  EXPECT_EQ(7, r.NextRange(7, 7));
  EXPECT_EQ(7, r.NextRange(7, 3));
}

TEST(RandomSource, GeometricDraws) {
  Random r(3);
  for (int i = 0; i < 500; ++i) {
    // The small margin allows for rounding when the length is computed.
    ASSERT_LE(glm::length(r.NextInsideUnitSphere()), 1.0f + 1e-6f);
    ASSERT_LE(glm::length(r.NextInsideUnitCircle()), 1.0f + 1e-6f);
    ASSERT_NEAR(1.0f, glm::length(r.NextOnUnitSphere()), 1e-5f);
    // A quaternion must have length 1 to be a pure rotation.
    ASSERT_NEAR(1.0f, glm::length(r.NextRotation()), 1e-5f);
  }
  // Equal bounds fix a component. Hue 0 with full saturation and value leaves only red, and in the
  // next call the last pair fixes alpha at 0.25 while the colour varies.
  EXPECT_TRUE(ColorEquals(Color::red(), r.NextColorHSV(0, 0, 1, 1, 1, 1)));
  EXPECT_FLOAT_EQ(0.25f, r.NextColorHSV(0, 1, 0, 1, 0, 1, 0.25f, 0.25f).a);
}

}  // namespace
}  // namespace cw
