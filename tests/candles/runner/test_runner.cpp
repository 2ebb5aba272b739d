// The runner: stars from the share lit, combos by rows, candles counted when they light,
// scorch marks spaced and kept in a ring, the lanes' limits, and a careful run that lights
// every candle.

#include <gtest/gtest.h>

#include <cmath>

#include "candles/runner/runner_auto_pilot.h"
#include "candles/runner/runner_candle_combo_handler.h"
#include "candles/runner/runner_candle_cotrol.h"
#include "candles/runner/runner_candle_level.h"
#include "candles/runner/runner_candle_lightning_control.h"
#include "candles/runner/runner_candle_main.h"
#include "candles/runner/runner_candle_movement_control.h"
#include "candles/runner/runner_candle_scene.h"
#include "candles/runner/runner_candle_table_burn_handler.h"
#include "candles/runner/runner_courses.h"
#include "hud/stars_ui_data.h"
#include "platform/audio/audio.h"
#include "platform/core/input.h"
#include "platform/core/scene.h"
#include "platform/core/screen.h"
#include "platform/headless/null_audio.h"
#include "platform/physics/collider.h"
#include "platform/ui/ui.h"
#include "services/audio/audio_manager.h"
#include "support/world_fixture.h"

namespace cw::test {
namespace {

// The pairs of cases sit on either side of each step: 6/20 is 0.30 and gives one star while 7/20
// is 0.35 and gives two, and 13/20 is 0.65 and stays at two while 14/20 is 0.70 and gives three. A
// course with no candles (0/0) must give one star instead of dividing by zero.
TEST(RunnerStars, ShareLitGivesOneToThreeStars) {
  struct Case {
    int lit, total, stars;
  };
  for (const Case& c : {Case{0, 20, 1}, Case{6, 20, 1}, Case{7, 20, 2}, Case{13, 20, 2},
                        Case{14, 20, 3}, Case{20, 20, 3}, Case{0, 0, 1}}) {
    EXPECT_EQ(RunnerCandleMain::StarsFor(c.lit, c.total), c.stars) << c.lit << "/" << c.total;
  }
  EXPECT_EQ(StarsUiData::ForCourseStars(3).NumberOfStars, 3);
  EXPECT_EQ(StarsUiData::ForCourseStars(1).Decorations, 80.0f);
  EXPECT_EQ(RunnerCandleMain::ScoreLabel(7, 20), "7/20");
  // A combo of two shows nothing; the label starts at three.
  EXPECT_EQ(RunnerCandleComboHandler::Label(2), "");
  EXPECT_EQ(RunnerCandleComboHandler::Label(3), "X3");
}

// Gives each runner test silent audio, a 540 x 960 screen and clean input. The pointer positions
// and the drag arithmetic in the tests rely on that screen size.
class RunnerTest : public WorldTest {
 protected:
  RunnerTest() {
    NullAudioBackend::Install();
    InputInjector::Reset();
    Screen::SetSize(540, 960);
    RegisterRunnerCandleScene();
  }
  // The course was handed over by address, so it is cleared before the next test can load the
  // scene with it. The audio manager goes before the backend is taken away.
  ~RunnerTest() override {
    SetRunnerSceneCourse(nullptr);
    qel::audio::Manager::DestroyInstance();
    Audio::SetBackend(nullptr);
    InputInjector::Reset();
  }
  // Starts a course and returns its main object. The course has to be set before the scene loads,
  // and the first frame runs before the object is looked up. Up to 60 more frames then let the
  // start play out, so tests begin in the Running phase.
  RunnerCandleMain& Load(const Template& course) {
    SetRunnerSceneCourse(&course);
    SceneManager::LoadScene(kRunnerCandleScene);
    Frames(1);
    RunnerCandleMain* main = FindObjectOfType<RunnerCandleMain>();
    EXPECT_NE(main, nullptr);
    for (int i = 0; i < 60 && main->phase() != RunnerCandleMain::Phase::Running; ++i) Frames(1);
    return *main;
  }
  // Plays frames through the automatic player's hands until the run ends.
  void Pilot(RunnerCandleMain& main, int maxFrames = 1200) {
    // The pilot is asked once a frame and its action is injected before that frame runs, so the
    // game sees each press, move or release in the frame it was meant for. The loop also ends
    // after maxFrames, so a run that never finishes fails in the caller's phase check and does not
    // hang.
    RunnerAutoPilot pilot;
    for (int i = 0; i < maxFrames && main.phase() != RunnerCandleMain::Phase::Won; ++i) {
      if (auto a = pilot.Next(Vec2(540, 960))) {
        switch (a->kind) {
          case PointerAction::Kind::Down:
            InputInjector::PointerDown(0, a->position);
            break;
          case PointerAction::Kind::Move:
            InputInjector::PointerMove(a->position);
            break;
          case PointerAction::Kind::Up:
            InputInjector::PointerUp(0, a->position);
            break;
          case PointerAction::Kind::Tap:
            break;
        }
      }
      Frames(1);
    }
  }
};

// Five rows give seven candles, so some rows hold more than one, and the single burner still has
// to light them all. A combo equal to the candle count shows that no row, pairs included, reset it
// on the way.
TEST_F(RunnerTest, ACarefulRunLightsEveryCandleIncludingPairs) {
  RunnerCourseSpec spec;
  spec.name = "Test Run";
  spec.rows = {{2.0f, 2}, {2.7f, 1}, {3.4f, 6}, {4.1f, 4}, {4.8f, 3}};
  spec.finishZ = 5.6f;
  RunnerCandleMain& main = Load(MakeRunnerCourse(spec));
  EXPECT_EQ(main.numOfCandles, 7);
  Pilot(main);
  EXPECT_EQ(main.phase(), RunnerCandleMain::Phase::Won);
  EXPECT_EQ(main.numOfLightedCandles, 7);
  EXPECT_EQ(main.NumberOfStars, 3);
  EXPECT_EQ(main.comboHandler->combo, 7);
  EXPECT_EQ(main.scoreText->text, "7/7");
  // The hand that held the burner let go at the finish and stays behind as the burner flies.
  ASSERT_TRUE(main.Hand);
  EXPECT_EQ(main.Hand->transform().parent(), nullptr);
  // The win is reached before the hand has fallen, so 45 more frames run for the drop and the
  // flight to separate the two objects.
  Frames(45);
  EXPECT_LT(main.Hand->transform().position().y, 0.0f) << "it dropped below the table top";
  EXPECT_GT(glm::length(main.Burner->transform().position() - main.Hand->transform().position()),
            1.0f);
}

// Rows are told apart by z alone. B is 0.05 from the lit candle, inside the epsilon of 0.1, so it
// belongs to the same row although it stands 0.4 to the side; C is 0.7 further on and counts as
// another row.
TEST_F(RunnerTest, AnUnlitCandleEndsTheComboUnlessItSharesTheLitOnesRow) {
  GameObject& a = GameObject::Create("A");
  a.transform().SetPosition(Vec3(0, 0, 2.0f));
  GameObject& b = GameObject::Create("B");
  b.transform().SetPosition(Vec3(0.4f, 0, 2.05f));
  GameObject& c = GameObject::Create("C");
  c.transform().SetPosition(Vec3(0, 0, 2.7f));
  auto& lit = a.AddComponent<RunnerCandleCotrol>();
  auto& sameRow = b.AddComponent<RunnerCandleCotrol>();
  auto& nextRow = c.AddComponent<RunnerCandleCotrol>();
  auto& combo = GameObject::Create("Combo").AddComponent<RunnerCandleComboHandler>();
  combo.epsilon = 0.1f;
  // The second call repeats the same candle and still raises the combo to 2: addCombo leaves it to
  // its caller to report a candle once.
  combo.addCombo(lit);
  combo.addCombo(lit);
  combo.setZero(sameRow);
  EXPECT_EQ(combo.combo, 2);
  combo.setZero(nextRow);
  EXPECT_EQ(combo.combo, 0);
}

// Passing a candle must not rule it out for good. The finish at 4.0 lies far behind the row at
// 0.5, so the run is still going when the flame comes back.
TEST_F(RunnerTest, ACandleLitAfterTheBurnerPassedItStillCounts) {
  RunnerCourseSpec spec;
  spec.name = "One Candle";
  spec.rows = {{0.5f, 2}};
  spec.finishZ = 4.0f;
  RunnerCandleMain& main = Load(MakeRunnerCourse(spec));
  Frames(30);  // the burner has passed the candle with the flame off
  RunnerCandleCotrol& candle = *main.candles.front();
  // Makes sure the candle has really stopped updating; otherwise the test would only show an
  // ordinary lighting.
  ASSERT_FALSE(candle.shouldUpdate);
  // The flame reaches back to it (held over it once more).
  RunnerCandleLightningControl& light = *main.lightningControl;
  // The flame's position is moved onto the wick before the press, so the single frame that follows
  // has both the flame on and the candle in reach.
  light.firePos->transform().SetPosition(candle.firePoint->transform().position());
  InputInjector::PointerDown(0, Vec2(270, 300));
  Frames(1);
  EXPECT_TRUE(candle.isLit);
  EXPECT_EQ(main.numOfLightedCandles, 1);
  InputInjector::PointerUp(0, Vec2(270, 300));
}

// The lanes run from x -0.07 to 0.84, a width of 0.91, and a drag over the full 540 pixels is
// worth that width. The pointer goes down first because the moves after it are read as a drag from
// that point.
TEST_F(RunnerTest, DraggingPastTheSidesKeepsTheBurnerInTheLanes) {
  RunnerCandleMain& main = Load(*RunnerCourses().front());
  RunnerCandleMovementControl& move = *main.movementControl;
  InputInjector::PointerDown(0, Vec2(270, 300));
  Frames(1);
  InputInjector::PointerMove(Vec2(-4000, 300));
  Frames(2);
  EXPECT_FLOAT_EQ(main.Player_->transform().position().x, -0.07f);
  InputInjector::PointerMove(Vec2(9000, 300));
  Frames(2);
  EXPECT_FLOAT_EQ(main.Player_->transform().position().x, 0.84f);
  // A drag of 540 from 0 would give 0.91 and is held at 0.84. A drag of -100 from 0.5 gives about
  // 0.331, which is inside the lanes and passes unchanged.
  EXPECT_NEAR(move.Steer(0.0f, 540.0f), 0.84f, 1e-5f);
  EXPECT_NEAR(move.Steer(0.5f, -100.0f), 0.5f - 100.0f * 0.91f / 540.0f, 1e-5f);
  InputInjector::PointerUp(0, Vec2(9000, 300));
}

// The box is 0.1 high and centred at y -0.05, so its top is at 0. It spans z from -10 to 30 and x
// from -2 to 2, which holds every mark of the trail (z up to 7.98) and leaves x = 20 clear of it.
TEST_F(RunnerTest, ScorchMarksAreSpacedAndRecycledPastTheirCap) {
  GameObject& table = GameObject::Create("Table");
  table.SetTag("ground");
  table.AddComponent<BoxCollider>().size = Vec3(4, 0.1f, 40);
  table.transform().SetPosition(Vec3(0, -0.05f, 10));
  auto& burn = GameObject::Create("Burns").AddComponent<RunnerCandleTableBurnHandler>();
  burn.burnTemplate = &RunnerScorchTemplate();
  burn.spacing = 0.05f;
  burn.maxBurns = 16;
  EXPECT_FALSE(burn.Burn(Vec3(0, 0.3f, 0), false));  // the flame is not on yet
  int placed = 0;
  for (int i = 0; i < 400; ++i)
    placed += burn.Burn(Vec3(0, 0.3f, 0.02f * static_cast<float>(i)), true);
  EXPECT_EQ(burn.count(), 16u);
  // Steps of 0.02 and 0.04 are under the spacing and are refused, 0.06 is taken. Marks therefore
  // fall at i = 0, 3, 6 up to 399, which is 134 of them, though only the last 16 are kept.
  EXPECT_EQ(placed, 134);  // every third 0.02 step is 0.05 past the last mark
  for (std::size_t i = 1; i < burn.burns.size(); ++i) {
    // The absolute gap lets the check hold wherever the newest and the oldest mark are neighbours
    // in the list.
    const float gap = std::abs(burn.burns[i]->transform().position().z -
                               burn.burns[i - 1]->transform().position().z);
    EXPECT_GE(gap, burn.spacing - 1e-4f);
  }
  EXPECT_FALSE(burn.Burn(Vec3(20, 0.3f, 0), true));  // off the table
  // A miss leaves the handler in its first-mark state.
  EXPECT_TRUE(burn.first);
}

// Validate returns a list of problems, so an empty one means the course is sound. The course
// without rows has to report something, which shows that the check can fail at all.
TEST_F(RunnerTest, ShippedCoursesAreSound) {
  for (const Template* course : RunnerCourses()) {
    GameObject& made = course->Instantiate();
    EXPECT_TRUE(made.GetComponent<RunnerCandleLevel>()->Validate().empty()) << course->name();
  }
  RunnerCourseSpec empty;
  empty.name = "Bare Table";
  empty.finishZ = 3.0f;
  GameObject& bare = MakeRunnerCourse(empty).Instantiate();
  EXPECT_FALSE(bare.GetComponent<RunnerCandleLevel>()->Validate().empty());
}

}  // namespace
}  // namespace cw::test
