// The animated press: holding plays the mold into the sand and then deepens the imprint for
// `timer` seconds; letting go plays it back and keeps the time pressed; the imprint ends on
// exactly 100 and hands over to the pour.

#include <gtest/gtest.h>

#include <algorithm>

#include "candles/waxmold/sand_player_script_with_animation_mold.h"
#include "candles/waxmold/wax_levels.h"
#include "platform/anim/animator.h"
#include "waxmold/wax_fixture.h"

namespace cw::test {
namespace {

class AnimatedPressTest : public WaxTest {
 protected:
  AnimatedPressTest() {
    session->mold = MoldType::Like;
    GameObject& level = content::WaxMoldLevel(MoldType::Like).Instantiate();
    player = level.GetComponentInChildren<SandPlayerScriptWithAnimationMold>(true);
  }
  void Hold(int frames) {
    InputInjector::PointerDown(0, Vec2(270.0f, 480.0f));
    Frames(frames);
  }
  void Release(int frames) {
    InputInjector::PointerUp(0, Vec2(270.0f, 480.0f));
    Frames(frames);
  }
  SandPlayerScriptWithAnimationMold* player = nullptr;
};

TEST_F(AnimatedPressTest, ReleasingKeepsTheDepthAndThePressEndsOnExactlyHundred) {
  ASSERT_NE(player, nullptr) << "the Like mold is pressed by an animation";
  Frames(90);  // the level's opening
  ASSERT_TRUE(player->needToCreateTheMold());
  ASSERT_NE(player->moldAnimationControl(), nullptr);
  const float top = player->Mold->transform().position().y;
  // Down into the sand (0.9 s), then a second of the two-second imprint.
  Hold(27 + 30);
  const float depth = player->blendOne();
  EXPECT_GT(depth, 35.0f);
  EXPECT_LT(depth, 65.0f);
  EXPECT_LT(player->Mold->transform().position().y, top - 1.0f) << "the mold went down";
  Release(40);
  EXPECT_FLOAT_EQ(player->blendOne(), depth) << "the depth stays when the finger lifts";
  EXPECT_NEAR(player->Mold->transform().position().y, top, 0.05f) << "the mold played back up";
  EXPECT_TRUE(player->needToCreateTheMold());
  // Pressing again goes on from there, and the press ends.
  Hold(27 + 40);
  EXPECT_FLOAT_EQ(player->blendOne(), 100.0f);
  EXPECT_FLOAT_EQ(hud->progress, 100.0f);
  EXPECT_FALSE(player->needToCreateTheMold());
  Release(60);
  EXPECT_EQ(player->sandSteps[1], PourWaxBase::sandStep::PourWax) << "the step list is restored";
  EXPECT_GE(player->indexOfSteps(), 2) << "the pour step has begun";
  EXPECT_TRUE(std::find(hud->calls.begin(), hud->calls.end(), "ShowColorBar") != hud->calls.end())
      << "the colour bar is up";
  EXPECT_FALSE(player->moldAnimationControl()->enabled()) << "the mold was let go and lifted away";
}

}  // namespace
}  // namespace cw::test
