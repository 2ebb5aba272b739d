/*
 * Checks the candle-blowing bonus game from its arithmetic up to the whole scene: camera
 * cross-fade weights, the swinging needle, the character walking along a row of candles, and the
 * scene played by its automatic player. Most tests build a few objects by hand and advance the
 * world with Frames, thirty to a second. A ratio from the bar goes to DoTapTimingMovement, which
 * is called again after each frame until it answers true. The candles put out and the current
 * prize are then compared with that ratio.
 */
#include <gtest/gtest.h>

#include "bonus/blowing/blowable_candle.h"
#include "bonus/blowing/blowing_game_blowing_ended_state.h"
#include "bonus/blowing/blowing_game_manager.h"
#include "bonus/blowing/blowing_game_tap_timing_state.h"
#include "bonus/blowing/mixing_camera_handler.h"
#include "bonus/blowing/player_controller.h"
#include "bonus/blowing/prize.h"
#include "bonus/rv_end_level_screen.h"
#include "bonus/timing/tap_timing_controller.h"
#include "bonus/timing/timing_bar_events.h"
#include "bonus_fixture.h"
#include "platform/camrig/camrig.h"
#include "platform/core/scene.h"
#include "platform/io/settings.h"
#include "support/scoped_env.h"

namespace cw::test {
namespace {

TEST(MixingCameraHandlerTest, NeighboursCrossFadeAndASingleChildTakesTheWholeView) {
  struct Case {
    float ratio;
    std::size_t children;
    std::vector<float> weights;
  };
  // The ratio runs over the gaps between children: with 3 children there are 2 gaps, so 0.25 lies
  // half a gap in and splits the view evenly between the first two. One child leaves no gap to
  // divide by, and no children must give an empty list.
  const Case cases[] = {
      {0.25f, 3, {0.5f, 0.5f, 0.0f}},
      {0.0f, 3, {1.0f, 0.0f, 0.0f}},
      {1.0f, 3, {0.0f, 0.0f, 1.0f}},
      {0.5f, 2, {0.5f, 0.5f}},
      {0.4f, 1, {1.0f}},
      {0.4f, 0, {}},
  };
  for (const Case& c : cases) {
    const std::vector<float> w = MixingCameraHandler::Weights(c.ratio, c.children);
    ASSERT_EQ(w.size(), c.weights.size()) << c.children;
    for (std::size_t i = 0; i < w.size(); ++i) {
      EXPECT_TRUE(std::isfinite(w[i]));
      EXPECT_NEAR(w[i], c.weights[i], 1e-5f) << c.ratio << " child " << i;
    }
  }
}

TEST_F(BonusTest, AMixingCameraWithOneChildShowsThatChild) {
  GameObject& mix = GameObject::Create("Mix");
  auto& mixing = mix.AddComponent<MixingCamera>();
  GameObject& child = GameObject::Create("Only", &mix.transform());
  auto& view = child.AddComponent<VirtualCamera>();
  // Used directly as a weight, 0.7 would leave the only child partly faded; it must still get the
  // full 1.
  mix.AddComponent<MixingCameraHandler>().ratio = 0.7f;
  Frames(2);
  EXPECT_FLOAT_EQ(mixing.weight(view), 1.0f);
}

TEST_F(BonusTest, TheNeedleSwingsBackAndForthAndSlowsJustAfterATap) {
  GameObject& go = GameObject::Create("Bar");
  auto& bar = go.AddComponent<TapTimingController>();
  std::vector<float> shown;
  GameObject& listener = GameObject::Create("Listener");
  TimingBarEvents::SetTapTimingUI.Add(&listener, [&shown](float v) { shown.push_back(v); });
  bar.isPlaying = true;
  Frames(45);  // 1.5 s at 1 per second: up past 1, then down
  EXPECT_FALSE(bar.isGoingUp);
  // The needle climbs to 1 in thirty frames and spends the other fifteen coming down to 0.5. The
  // tolerance of 0.05 is one and a half frames of travel.
  EXPECT_NEAR(bar.currentRatio, 0.5f, 0.05f);
  ASSERT_FALSE(shown.empty());
  EXPECT_FLOAT_EQ(shown.back(), bar.currentRatio);
  // Just after a tap the needle runs at 0.6x for a tenth of a second.
  const float before = bar.currentRatio;
  // The needle is on its way down, so the distance moved is the earlier ratio minus the later one:
  // 0.6 / 30 = 0.02 in the first frame.
  bar.OnTap();
  Frames(1);
  EXPECT_NEAR(before - bar.currentRatio, 0.6f / 30.0f, 1e-4f);
  // With the frame already run this makes five, about 0.17 s, which is past the slow tenth of a
  // second. The next frame is therefore a full 1 / 30.
  Frames(4);
  const float later = bar.currentRatio;
  Frames(1);
  EXPECT_NEAR(later - bar.currentRatio, 1.0f / 30.0f, 1e-4f);
  // 0.35 has passed the bounds 0.1 and 0.3 but not 0.9, so the tap falls into index 2.
  bar.requiredRatios = {0.1f, 0.3f, 0.9f};
  bar.currentRatio = 0.35f;
  EXPECT_EQ(bar.GetTapIndex(), 2);
  // The handler writes into a local vector through a static event, so its owner is destroyed, and
  // a frame run, before the vector goes out of scope.
  Destroy(&listener);
  Frames(1);
}

// A character at the origin facing +z and a row of candles along z.
class BlowingTest : public BonusTest {
 protected:
  // Builds the candles in the order given, then the character. The candles are never handed to the
  // player here, yet after the closing frame a test can read them from blowableCandles, so nothing
  // may be asked of the player before that frame.
  PlayerController& Make(std::vector<float> candleZ, float totalLength, float spanEnd) {
    for (float z : candleZ) {
      GameObject& c = GameObject::Create("Candle");
      c.transform().SetPosition({0.5f, 0.0f, z});
      auto& candle = c.AddComponent<BlowableCandle>();
      GameObject& flame = GameObject::Create("Flame", &c.transform());
      candle.particleSystems.emplace_back(flame);
      GameObject& gift = GameObject::Create("Gift", &c.transform());
      // Each candle gets its own prize, so comparing pointers tells which candle CurrentPrize
      // belongs to.
      candle.prize = Ref<Prize>(gift.AddComponent<Prize>());
      candles_.push_back(&candle);
    }
    GameObject& go = GameObject::Create("Character");
    auto& player = go.AddComponent<PlayerController>();
    player.totalLength = totalLength;
    player.blowOffset = 0.3f;
    player.speedCalculator.speedCalculatorType = SpeedCalculatorType::Direct;
    GameObject& start = GameObject::Create("Start");
    GameObject& end = GameObject::Create("End");
    end.transform().SetPosition({0.0f, 0.0f, spanEnd});
    player.startPosition = Ref<GameObject>(start);
    player.endPosition = Ref<GameObject>(end);
    Frames(1);
    return player;
  }
  std::vector<BlowableCandle*> candles_;
};

TEST_F(BlowingTest, TheBarPicksACandleAndTheWalkBlowsOutEveryCandleUpToIt) {
  // Created out of order: the character sorts them nearest first.
  PlayerController& player = Make({3.0f, 1.0f, 2.0f, 4.0f}, 10.0f, 4.0f);
  ASSERT_EQ(player.blowableCandles.size(), 4u);
  EXPECT_FLOAT_EQ(player.blowableCandles[0]->transform().position().z, 1.0f);
  // The two ends of the bar give the first and the last index of the sorted row. Along the span of
  // 4 units, 0.75 marks z 3.
  EXPECT_EQ(player.GetMoveTarget(0.0f), 0);
  EXPECT_EQ(player.GetMoveTarget(1.0f), 3);
  EXPECT_EQ(player.CurrentPrize(), player.blowableCandles[0]->prize.get());
  // Stopped at 0.75: the third candle (z 3).
  int frames = 0;
  // The walk advances over many frames, so the call is repeated with the same ratio. The cap of
  // 200 keeps a walk that never ends from hanging the test; the checks below would then fail.
  while (!player.DoTapTimingMovement(0.75f) && frames < 200) {
    Frames(1);
    ++frames;
  }
  EXPECT_TRUE(player.blowableCandles[0]->IsPutOut);
  EXPECT_TRUE(player.blowableCandles[1]->IsPutOut);
  EXPECT_TRUE(player.blowableCandles[2]->IsPutOut);
  EXPECT_FALSE(player.blowableCandles[3]->IsPutOut);
  EXPECT_FALSE(player.blowableCandles[0]->particleSystems[0]->activeSelf());
  EXPECT_EQ(player.CurrentPrize(), player.blowableCandles[2]->prize.get());
  // Never faster than 2 units a second: the breath reached z 3 from 0.3 ahead.
  EXPECT_GE(frames, static_cast<int>((3.0f - 0.3f) / 2.0f * 30.0f));
  // Ten more frames without another movement call must not carry the character on.
  const float stoppedAt = player.transform().position().z;
  Frames(10);
  EXPECT_FLOAT_EQ(player.transform().position().z, stoppedAt);
}

TEST_F(BlowingTest, ATargetBeyondTheWalkEndsTheWalkWhereItStops) {
  // The bar's span reaches z 8 but the character walks only 2 units.
  PlayerController& player = Make({1.0f, 4.0f, 8.0f}, 2.0f, 8.0f);
  int frames = 0;
  // With a reach of 0.3 the breath gets to about z 2.3, past the candle at 1 but short of those at
  // 4 and 8. The chosen candle is never reached, so the call has to answer true because the walk
  // is used up.
  while (!player.DoTapTimingMovement(1.0f) && frames < 300) {
    Frames(1);
    ++frames;
  }
  EXPECT_LT(frames, 300);
  EXPECT_TRUE(player.walkedOut());
  EXPECT_NEAR(player.transform().position().z, 2.0f, 1e-4f);
  EXPECT_TRUE(player.blowableCandles[0]->IsPutOut);
  EXPECT_FALSE(player.blowableCandles[2]->IsPutOut);
  // The prize follows what was blown out, not what the bar aimed at.
  EXPECT_EQ(player.CurrentPrize(), player.blowableCandles[0]->prize.get());
}

TEST_F(BonusTest, TheBlowingSceneIsWonByItsAutomaticPlayerOnItsOwn) {
  // Set before the scene loads, so the variable is already in place while the scene's objects are
  // created.
  ScopedEnv autoplay("CW_BONUS_AUTOPLAY", "1");
  SceneManager::LoadScene("Blowing");
  Frames(1);
  auto* game = FindObjectOfType<BlowingGameManager>();
  ASSERT_NE(game, nullptr);
  // The cast gives null for every other state, so this waits up to thirty seconds for the ended
  // state. An ASSERT stops the test here, as the checks below make sense only after the game is
  // over.
  ASSERT_TRUE(RunUntil(
      [&] { return dynamic_cast<BlowingGame_BlowingEndedState*>(game->CurrentBehaviour()); },
      30 * 30));
  auto* player = game->playerController.get();
  ASSERT_NE(player, nullptr);
  // The even first offer aims at the farthest candle: the whole row is out.
  for (const auto& candle : player->blowableCandles) EXPECT_TRUE(candle->IsPutOut);
  auto* reward = game->rewardScreen();
  ASSERT_NE(reward, nullptr);
  ASSERT_TRUE(RunUntil([&] { return reward->credited(); }, 30 * 10));
  EXPECT_EQ(PlayerPrefs::GetInt("Money", 0), 100);
}

}  // namespace
}  // namespace cw::test
