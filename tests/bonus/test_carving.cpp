/*
 * Checks the carving bonus game: a candle whose sides are carved one after another while a finger
 * is held, the knife that goes with them, and the manager and reward screen around them. Most
 * tests make a candle, add its sides, run a frame and call StartCarving, then drive the work with
 * an injected pointer and a counted number of frames. The fixture counts how often the candle
 * reports its end, so a repeated report would show. Two tests load the finished scene with its
 * automatic player, once to win and once on a failing level.
 */
#include <gtest/gtest.h>

#include "bonus/carving/carving_candle.h"
#include "bonus/carving/carving_side_processor.h"
#include "bonus/carving/carving_side_processor_with_tool.h"
#include "bonus/carving/convert_mesh_in_the_end.h"
#include "bonus/carving/force_end_game.h"
#include "bonus/carving/rv_carving_game_manager.h"
#include "bonus/rv_end_level_screen.h"
#include "bonus_fixture.h"
#include "content/bonus/carving_scene.h"
#include "platform/core/scene.h"
#include "platform/io/settings.h"
#include "platform/mesh/mesh.h"
#include "platform/render/camera.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "support/scoped_env.h"

namespace cw::test {
namespace {

// A candle whose sides are built by the test; the finger through the injected pointer.
class CarvingTest : public BonusTest {
 protected:
  // Makes the new candle the one that AddSide attaches to, so sides belong to the candle made
  // last. The camera is created only when none exists, which lets a test make a second candle. The
  // count of ended reports is shared by all candles of a test.
  CarvingCandle& MakeCandle() {
    if (Camera::main() == nullptr) {
      GameObject& eye = GameObject::Create("Main Camera");
      eye.SetTag("MainCamera");
      eye.transform().SetPosition({0, 1, -5});
      eye.AddComponent<Camera>();
    }
    GameObject& go = GameObject::Create("Candle");
    candle_ = &go.AddComponent<CarvingCandle>();
    candle_->CarvingEnded.Add(candle_, [this] { ++endedRaised_; });
    return *candle_;
  }
  // A side that glides linearly at 1 per second towards its target.
  template <class Side = CarvingSideProcessor>
  Side& AddSide(float carvingSpeed = 1.0f) {
    GameObject& go = GameObject::Create("Side", &candle_->transform());
    Side& side = go.template AddComponent<Side>();
    side.carvingSpeed = carvingSpeed;
    side.speedCalculator.speedCalculatorType = SpeedCalculatorType::Direct;
    // Sides are carved in the order of this list, so the order of the AddSide calls is the order
    // of carving.
    candle_->carvingSideProcessors.emplace_back(side);
    return side;
  }
  GameObject& Point(Vec3 p) {
    GameObject& go = GameObject::Create("Point");
    go.transform().SetPosition(p);
    return go;
  }
  void Press() {
    // The pointer is moved to the middle of the 540x960 screen before it goes down, so the press
    // does not also look like a drag from elsewhere.
    InputInjector::PointerMove({270, 480});
    InputInjector::PointerDown(0, {270, 480});
  }
  void Release() { InputInjector::PointerUp(0, {270, 480}); }

  CarvingCandle* candle_ = nullptr;
  int endedRaised_ = 0;
};

TEST_F(CarvingTest, HoldingCarvesEverySideInTurnWithoutANewTap) {
  CarvingCandle& candle = MakeCandle();
  CarvingSideProcessor& a = AddSide();
  CarvingSideProcessor& b = AddSide();
  CarvingSideProcessor& c = AddSide();
  Frames(1);
  Press();
  candle.StartCarving();
  // About a second a side at 1 per second; none starts before the one before it ended.
  ASSERT_TRUE(RunUntil([&] { return a.ended(); }, 45));
  // A side counts as ended slightly short of 1, so the progress is not compared with 1 exactly.
  EXPECT_GE(a.CurrentProgress, 0.99f);
  EXPECT_FALSE(b.ended());
  EXPECT_EQ(c.CurrentProgress, 0.0f);
  // The two sides left need about sixty frames at 1 per second; 100 leaves room for the change
  // from one to the next. The finger stays down throughout.
  ASSERT_TRUE(RunUntil([&] { return candle.carvingOver(); }, 100));
  EXPECT_TRUE(b.ended() && c.ended());
  EXPECT_EQ(endedRaised_, 1);
  EXPECT_FALSE(candle.CanTap);
}

TEST_F(CarvingTest, LiftingTheFingerSlidesTheKnifeBackButKeepsTheCarvedProgress) {
  CarvingCandle& candle = MakeCandle();
  auto& side = AddSide<CarvingSideProcessorWithTool>();
  // The knife travels from y 2 down to y 0, so its height is 2 - 2 * value: at a value of 0.5 it
  // stands at y 1.
  GameObject& knife = Point({0, 2, 0});
  side.tool = Ref<GameObject>(knife);
  side.toolStartPosition = Ref<GameObject>(Point({0, 2, 0}));
  side.toolEndPosition = Ref<GameObject>(Point({0, 0, 0}));
  Frames(1);
  candle.StartCarving();
  Frames(1);  // the knife is at its start: play begins at once
  ASSERT_TRUE(side.IsPlaying);
  Press();
  // Fifteen frames are half a second, hence a progress of about 0.5. The tolerance of 0.07 allows
  // two frames either way.
  Frames(15);
  Release();
  // The release needs a frame to be noticed; progress read before it could still grow.
  Frames(1);
  const float carved = side.CurrentProgress;
  EXPECT_NEAR(carved, 0.5f, 0.07f);
  // The height is checked against CurrentValue, not CurrentProgress: once the finger is up the
  // value falls back while the progress stays.
  EXPECT_NEAR(knife.transform().position().y, 2.0f - 2.0f * side.CurrentValue(), 1e-4f);
  Frames(30);
  EXPECT_FLOAT_EQ(side.CurrentProgress, carved);             // nothing is lost
  EXPECT_NEAR(knife.transform().position().y, 2.0f, 1e-4f);  // the knife is back at the top
  // Pressing again carves on only once the knife has passed where it had been.
  Press();
  // Eight frames bring the knife to about 0.27, still short of the 0.5 already carved, so the
  // progress must not have moved.
  Frames(8);
  EXPECT_FLOAT_EQ(side.CurrentProgress, carved);
  ASSERT_TRUE(RunUntil([&] { return side.ended(); }, 45));
  Release();
}

TEST_F(CarvingTest, TheKnifeJumpsToTheNextKnifeSideOrLeavesAfterTheLast) {
  CarvingCandle& candle = MakeCandle();
  // The knife begins at the bottom, 2 units below the start point, which forces the first side to
  // wait for it.
  GameObject& knife = Point({0, 0, 0});
  candle.knife = Ref<GameObject>(knife);
  candle.knifeOutPosition = Ref<GameObject>(Point({5, 0, 0}));
  GameObject& top = Point({0, 2, 0});
  GameObject& bottom = Point({0, 0, 0});
  auto& first = AddSide<CarvingSideProcessorWithTool>();
  auto& second = AddSide<CarvingSideProcessorWithTool>();
  // Both sides share one knife and the same end points, so the second starts exactly where the
  // first does.
  for (auto* s : {&first, &second}) {
    s->tool = Ref<GameObject>(knife);
    s->toolStartPosition = Ref<GameObject>(top);
    s->toolEndPosition = Ref<GameObject>(bottom);
  }
  Frames(1);
  candle.StartCarving();
  // The knife starts below the start point: the side waits a second while it comes.
  Frames(15);
  // After 15 frames half of the second has passed; after 35 in all it is over and play must have
  // begun.
  EXPECT_FALSE(first.IsPlaying);
  Frames(20);
  ASSERT_TRUE(first.IsPlaying);
  first.MakeEnd();  // the knife stands where the second side starts: no jump, at once
  Frames(2);
  EXPECT_TRUE(second.IsPlaying);
  // After the last knife side the knife goes out over a second, then carving is over.
  second.speedCalculator.targetValue = 1.0f;
  // No finger is pressed in this test. The target set above finishes the second side within two
  // frames.
  Frames(2);
  ASSERT_TRUE(second.ended());
  Frames(20);
  // Twenty frames are two thirds of the way out, so carving may not be over yet. The twenty that
  // follow cover the rest of the second.
  EXPECT_FALSE(candle.carvingOver());
  ASSERT_TRUE(RunUntil([&] { return candle.carvingOver(); }, 20));
  EXPECT_NEAR(knife.transform().position().x, 5.0f, 1e-3f);
}

TEST_F(CarvingTest, ACandleWithoutSidesIsCarvedAtOnceInsteadOfStuck) {
  CarvingCandle& candle = MakeCandle();
  GameObject& go = GameObject::Create("Game");
  auto& game = go.AddComponent<RV_CarvingGameManager>();
  game.carvingCandle = Ref<CarvingCandle>(candle);
  Frames(1);  // no session: the game starts by itself
  ASSERT_TRUE(RunUntil([&] { return game.carvingEnded(); }, 40));
  EXPECT_TRUE(candle.carvingOver());
  // The empty candle reports its end once, like a carved one, which is what lets the manager
  // finish.
  EXPECT_EQ(endedRaised_, 1);
  EXPECT_TRUE(Logged(LogLevel::Warning, "no sides to carve"));
  // A destroyed side in the list is passed over the same way.
  CarvingCandle& other = MakeCandle();
  CarvingSideProcessor& gone = AddSide();
  // The list still holds an entry for the destroyed side, and the frame lets the destruction take
  // effect before carving starts.
  Destroy(&gone.gameObject());
  Frames(1);
  other.StartCarving();
  // No frame is run after StartCarving, so the candle must find out within that call that nothing
  // is left to carve.
  EXPECT_TRUE(other.carvingOver());
}

TEST_F(CarvingTest, ForceEndGameEndsTheCurrentSideAndDropsTheRest) {
  CarvingCandle& candle = MakeCandle();
  CarvingSideProcessor& a = AddSide();
  AddSide();
  AddSide();
  auto& shortcut = candle.gameObject().AddComponent<ForceEndGame>();
  Frames(1);
  candle.StartCarving();
  Frames(2);
  shortcut.Execute();
  EXPECT_TRUE(a.ended());
  // Of three sides only the current one stays in the list. Dropping the others is what lets
  // carving end two frames later.
  EXPECT_EQ(candle.carvingSideProcessors.size(), 1u);
  Frames(2);
  EXPECT_TRUE(candle.carvingOver());
}

TEST_F(BonusTest, ACarvedThroughSideDropsItsCurledCoatAsAPlainMesh) {
  GameObject& sideObject = GameObject::Create("Side");
  auto& side = sideObject.AddComponent<CarvingSideProcessor>();
  GameObject& coat = GameObject::Create("Coat", &sideObject.transform());
  auto& skinned = coat.AddComponent<SkinnedMeshRenderer>();
  skinned.SetSharedMesh(content::CarvingPeelMesh(4));
  skinned.SetBlendShapeWeight(3, 100.0f);
  auto& drop = sideObject.AddComponent<ConvertMeshInTheEnd>();
  drop.carvingSideProcessor = Ref<CarvingSideProcessor>(side);
  drop.targetMesh = Ref<SkinnedMeshRenderer>(skinned);
  // The references are set before this frame, and the frame comes before the event, so the
  // component can be listening when OnEnded is raised.
  Frames(1);
  // Ended short of full progress: nothing falls.
  side.CurrentProgress = 0.5f;
  // The event is raised by hand at half progress, so the only thing that can hold the piece back
  // is the progress itself.
  side.OnEnded.Invoke();
  EXPECT_EQ(drop.droppedPiece(), nullptr);
  side.CurrentProgress = 1.0f;
  side.MakeEnd();
  // Read without running a frame: the piece is made while MakeEnd is still running.
  GameObject* piece = drop.droppedPiece();
  ASSERT_NE(piece, nullptr);
  // The coat is hidden as the piece takes its place, and the piece has no parent, so it can fall
  // independently of the side.
  EXPECT_FALSE(coat.activeSelf());
  EXPECT_EQ(piece->transform().parent(), nullptr);
  const float y = piece->transform().position().y;
  Frames(10);
  EXPECT_LT(piece->transform().position().y, y);
  Frames(60);  // gone once it has fallen away
  EXPECT_EQ(drop.droppedPiece(), nullptr);
}

TEST_F(BonusTest, TheCarvingSceneIsWonByItsAutomaticPlayerOnItsOwn) {
  ScopedEnv autoplay("CW_BONUS_AUTOPLAY", "1");
  SceneManager::LoadScene("CarvingSwipe");
  Frames(1);
  auto* game = FindObjectOfType<RV_CarvingGameManager>();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(RunUntil([&] { return game->carvingEnded(); }, 30 * 60));
  // The count is checked before the loop, because a loop over an empty list would pass without
  // testing anything.
  EXPECT_EQ(FindObjectsOfType<ConvertMeshInTheEnd>().size(), 4u);
  for (auto* drop : FindObjectsOfType<ConvertMeshInTheEnd>()) {
    EXPECT_TRUE(drop->carvingSideProcessor->ended());
  }
  auto* reward = game->rewardScreen();
  ASSERT_NE(reward, nullptr);
  ASSERT_TRUE(RunUntil([&] { return reward->credited(); }, 30 * 10));
  EXPECT_EQ(PlayerPrefs::GetInt("Money", 0), 100);
}

TEST_F(BonusTest, AFailCarvingLevelEndsLitWithoutAWin) {
  ScopedEnv autoplay("CW_BONUS_AUTOPLAY", "1");
  ScopedEnv fail("CW_CARVING_FAIL", "1");
  SceneManager::LoadScene("CarvingSwipe");
  Frames(1);
  auto* game = FindObjectOfType<RV_CarvingGameManager>();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(RunUntil([&] { return game->carvingEnded(); }, 30 * 60));
  // Four more seconds give a reward that came late the time to show up before its absence is
  // checked.
  Frames(30 * 4);
  EXPECT_TRUE(game->carvingCandle->fireParticle->activeSelf());
  EXPECT_FALSE(game->rewardScreen()->gameObject().activeInHierarchy());
  EXPECT_EQ(PlayerPrefs::GetInt("Money", 0), 0);
}

}  // namespace
}  // namespace cw::test
