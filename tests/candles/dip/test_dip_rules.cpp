// The dip course's arithmetic: star shares, the gradient, the distance meter, the camera
// shake and the checks of an authored course.

#include <cmath>

#include "candles/dip/camera_shake.h"
#include "candles/dip/dip_candle_level_base.h"
#include "candles/dip/dip_candle_prog_bar_handler.h"
#include "common/dip_candle_level_progress.h"
#include "common/roll_candle_gradient_handler.h"
#include "dip_fixture.h"
#include "framework/accessibility/accessibility.h"
#include "hud/stars_ui_data.h"
#include "platform/camrig/camrig.h"

namespace cw::test {
namespace {

// Every pool count fills the bar to exactly 100 when every pool is dipped (a whole-number
// share per dip would stop at 84 for 21 pools and never give the third star).
TEST(DipShare, EveryDipTogetherFillTheBar) {
  for (int pools : {1, 3, 6, 7, 21, 33}) {
    // A new bar for each pool count, as addPrecent builds on the previous target.
    DipCandleProgBarHandler bar;
    for (int dip = 1; dip <= pools; ++dip) {
      const float share = DipCandleControl::DipShare(dip, pools);
      EXPECT_NEAR(share, 100.0f / static_cast<float>(pools), 1e-3f) << pools;
      bar.addPrecent(share);
    }
    // Compared exactly, although a share such as 100 / 21 has no exact float value: rounding left
    // over from the sum must not keep the bar short of 100.
    EXPECT_EQ(bar.endValue, 100.0f) << pools << " pools";
  }
  EXPECT_EQ(DipCandleControl::DipShare(1, 0), 0.0f);  // no pools: no share, no division
  // A dip number above the pool count earns nothing.
  EXPECT_EQ(DipCandleControl::DipShare(4, 3), 0.0f);
}

TEST(DipResult, ScoresFollowTheStars) {
  struct Case {
    int stars;
    float decorations, colours;
  };
  // Zero and one star share the same scores; the second star raises Decorations to 100 and the
  // third raises Colors to 100.
  for (const Case& c : {Case{0, 80, 95}, Case{1, 80, 95}, Case{2, 100, 95}, Case{3, 100, 100}}) {
    const StarsUiData data = StarsUiData::ForCourseStars(c.stars);
    EXPECT_EQ(data.Decorations, c.decorations) << c.stars;
    EXPECT_EQ(data.Colors, c.colours) << c.stars;
  }
}

// The target moves from the target, so a dip and an obstacle close together both count.
TEST(DipBar, ChangesAddUpFromTheTarget) {
  DipCandleProgBarHandler bar;
  bar.addPrecent(40.0f);
  bar.addPrecent(40.0f);
  EXPECT_EQ(bar.endValue, 80.0f);
  // The target is held within 0 to 100: 80 - 100 stops at 0, and 0 + 250 stops at 100.
  bar.addPrecent(-100.0f);
  EXPECT_EQ(bar.endValue, 0.0f);
  bar.addPrecent(250.0f);
  EXPECT_EQ(bar.endValue, 100.0f);
}

TEST(CourseGradient, OneColourHoldsAndKeysSpreadEvenly) {
  const Color pink(1.0f, 0.6f, 0.7f, 1.0f);
  // One colour leaves no gap to spread keys over; a position worked out as 0 / 0 would show up as
  // NaN in the loop below.
  const Gradient one = RollCandleGradientHandler::Build({pink});
  for (float t : {0.0f, 0.5f, 1.0f}) {
    const Color c = one.Evaluate(t);
    EXPECT_FALSE(std::isnan(c.r));
    EXPECT_NEAR(c.g, pink.g, 1e-4f);
  }
  const Gradient three =
      RollCandleGradientHandler::Build({Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1)});
  ASSERT_EQ(three.colorKeys().size(), 3u);
  // Three keys have two gaps, so they sit at 0, 0.5 and 1.
  EXPECT_FLOAT_EQ(three.colorKeys()[1].time, 0.5f);
  EXPECT_FLOAT_EQ(three.colorKeys()[2].time, 1.0f);
  EXPECT_NEAR(three.Evaluate(0.5f).g, 1.0f, 1e-4f);
  // An empty list must still give a gradient that can be evaluated.
  EXPECT_NEAR(RollCandleGradientHandler::Build({}).Evaluate(0.3f).r, 1.0f, 1e-4f);
}

class DipPieces : public WorldTest {};

TEST_F(DipPieces, ProgressOfACourseWithNoLengthIsDone) {
  GameObject& player = GameObject::Create("Player");
  GameObject& finish = GameObject::Create("Finish");
  auto& progress = GameObject::Create("Progress").AddComponent<DipCandleLevelProgress>();
  // Both objects stand at the same point, so the course length is 0 and progress reports 1 instead
  // of a division by zero.
  progress.Init(player, finish);
  EXPECT_EQ(progress.getProgress(), 1.0f);
  finish.transform().SetPosition(Vec3(0, 0, 10));
  // Measures the course again between the objects given earlier, now that the finish has moved: z
  // 4 of 10 is 0.4.
  progress.Init();
  player.transform().SetPosition(Vec3(0, 0, 4));
  EXPECT_FLOAT_EQ(progress.getProgress(), 0.4f);
  // The result is true while the player is short of the finish and false once past it, so callers
  // must read it that way round.
  EXPECT_TRUE(progress.shouldEndGame(player));
  player.transform().SetPosition(Vec3(0, 0, 10.5f));
  EXPECT_FALSE(progress.shouldEndGame(player));
  // 10.5 of 10 is capped at 1.
  EXPECT_EQ(progress.getProgress(), 1.0f);
}

TEST_F(DipPieces, ShakeFallsToNothingAndAShakeOfNoTimeIsStill) {
  GameObject& cam = GameObject::Create("Cam");
  cam.AddComponent<VirtualCamera>();
  CameraNoise& noise = cam.AddComponent<CameraNoise>();
  CameraShake& shake = cam.AddComponent<CameraShake>();
  // A duration of 0 must leave the gain at 0 and not divide by it.
  shake.shakeCamera(2.0f, 0.0f);
  Frames(1);
  EXPECT_EQ(noise.amplitudeGain, 0.0f);
  shake.shakeCamera(2.0f, 1.0f);
  Frames(15);
  // Halfway through the second the gain has fallen from 2 to about 1; the tolerance leaves room
  // for one frame's step, 2 / 30.
  EXPECT_NEAR(noise.amplitudeGain, 1.0f, 0.07f);
  Frames(20);
  EXPECT_EQ(noise.amplitudeGain, 0.0f);
  Accessibility::SetReduceMotion(true);  // the player asked for less motion: no shake at all
  shake.shakeCamera(2.0f, 1.0f);
  Frames(1);
  EXPECT_EQ(noise.amplitudeGain, 0.0f);
  // The setting is static and would outlast this test, so it is put back for those that run later
  // in the same process.
  Accessibility::SetReduceMotion(false);
}

TEST_F(DipPieces, AuthoredCoursesAreCheckedAtLoad) {
  for (const Template* course : DipCourses()) {
    // Validate returns a list of problems, so an empty list means the course passes; the name
    // tells which one failed.
    GameObject& made = course->Instantiate();
    EXPECT_TRUE(made.GetComponent<DipCandleLevelBase>()->Validate().empty()) << course->name();
  }
  DipCourseSpec none;
  none.name = "No Pools";
  none.finishZ = 5.0f;
  const auto empty =
      MakeDipCourse(none).Instantiate().GetComponent<DipCandleLevelBase>()->Validate();
  // Stops the test here on an empty list, since front() on it is undefined.
  ASSERT_FALSE(empty.empty());
  EXPECT_NE(empty.front().find("no pool"), std::string::npos);
  DipCourseSpec early;
  early.name = "Early Finish";
  early.pools = {DipPoolSpec{10.0f, 2.6f, 0, false}};
  early.finishZ = 9.0f;
  const auto problems =
      MakeDipCourse(early).Instantiate().GetComponent<DipCandleLevelBase>()->Validate();
  // The pool at z 10 lies behind the finish at 9, and that must be reported as a single problem.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems.front().find("not after the last pool"), std::string::npos);
}

}  // namespace
}  // namespace cw::test
