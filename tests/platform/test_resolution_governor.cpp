// The resolution governor: lowers the 3D scale under load, never below its floor, and does not
// pump on frames near the budget or on a single slow frame.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/resolution_governor.h"

namespace cw {
namespace {

constexpr double kBudget = 1000.0 / 60.0;

// Feeds `frames` frames whose cost at full resolution is `fullMs`, scaled with the pixel count
// as a fill-bound frame is; returns every scale the governor answered.
std::vector<float> Feed(ResolutionGovernor& governor, int frames, double fullMs) {
  std::vector<float> scales;
  for (int i = 0; i < frames; ++i) {
    const double s = governor.scale();
    scales.push_back(governor.Observe(fullMs * s * s));
  }
  return scales;
}

int Changes(const std::vector<float>& scales, float start) {
  int changes = 0;
  for (float s : scales) {
    if (s != start) ++changes;
    start = s;
  }
  return changes;
}

TEST(ResolutionGovernorTest, HeavyFramesLowerTheScaleToTheFloorAndNoFurther) {
  ResolutionGovernor governor(kBudget);
  const std::vector<float> scales = Feed(governor, 2000, 100.0);
  EXPECT_FLOAT_EQ(governor.scale(), ResolutionGovernor::kMinScale);
  for (float s : scales) EXPECT_GE(s, ResolutionGovernor::kMinScale);
  // Straight to the floor in the first decision (a second of frames), not a step every three.
  EXPECT_EQ(Changes(scales, 1.0f), 1);
  EXPECT_FLOAT_EQ(scales[ResolutionGovernor::kWindow - 1], ResolutionGovernor::kMinScale);
}

TEST(ResolutionGovernorTest, ItSettlesWhereTheFrameFitsAndStaysThere) {
  // 22 ms at full resolution: 0.9 gives 17.8 (over), 0.8 gives 14.1 and 0.9 would not fit again.
  ResolutionGovernor governor(kBudget);
  Feed(governor, 600, 22.0);
  const float settled = governor.scale();
  EXPECT_LT(settled, 1.0f);
  EXPECT_GE(settled, ResolutionGovernor::kMinScale);
  EXPECT_LE(22.0 * settled * settled, kBudget * 1.05);
  const std::vector<float> later = Feed(governor, 3000, 22.0);
  EXPECT_EQ(Changes(later, settled), 0) << "the scale pumps";
}

TEST(ResolutionGovernorTest, OneSlowFrameMovesNothingAndCheapFramesRestoreFullResolution) {
  ResolutionGovernor governor(kBudget);
  for (int i = 0; i < 300; ++i) governor.Observe(i % 50 == 0 ? 200.0 : 8.0);
  EXPECT_FLOAT_EQ(governor.scale(), 1.0f);

  Feed(governor, 600, 60.0);
  ASSERT_FLOAT_EQ(governor.scale(), ResolutionGovernor::kMinScale);
  Feed(governor, 1000, 6.0);
  EXPECT_FLOAT_EQ(governor.scale(), 1.0f);
}

}  // namespace
}  // namespace cw
