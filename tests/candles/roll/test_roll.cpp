// The roll course: sheets laid on the spiral by their arc length, the radius growing by one
// sheet thickness per turn, the spin that never overshoots, the good/bad counts and their
// star share, speed lines that come and go, a speed-up by time not by frames, the dust and
// buzz of a touch-down, the hand at each sheet area, and a careful run that rolls every good
// sheet.

#include <gtest/gtest.h>

#include <cmath>

#include "candles/roll/candle_control.h"
#include "candles/roll/radius_control.h"
#include "candles/roll/roll_auto_pilot.h"
#include "candles/roll/roll_candle_hand_guide_handler.h"
#include "candles/roll/roll_candle_movement_control.h"
#include "candles/roll/roll_candle_scene.h"
#include "candles/roll/roll_courses.h"
#include "candles/roll/roll_level_base.h"
#include "candles/roll/roll_levels_control.h"
#include "candles/roll/roll_part_base.h"
#include "candles/roll/rolling_control.h"
#include "candles/roll/spin_control.h"
#include "candles/roll/trail_effect.h"
#include "platform/audio/audio.h"
#include "platform/camrig/camrig.h"
#include "platform/core/input.h"
#include "platform/core/scene.h"
#include "platform/core/screen.h"
#include "platform/fx/effects.h"
#include "platform/headless/null_audio.h"
#include "platform/physics/collider.h"
#include "services/audio/audio_manager.h"
#include "services/audio/vibration.h"
#include "support/world_fixture.h"

namespace cw::test {
namespace {

TEST(RollRules, ArcLengthGivesTheAngleAndATinyRadiusIsFloored) {
  EXPECT_NEAR(RollingControl::ArcDegrees(0.1f, 0.2f), glm::degrees(0.5f), 1e-4f);
  // A whole turn of arc is a whole turn, however long (a tangent would never get there).
  EXPECT_NEAR(RollingControl::ArcDegrees(2.0f * kPi * 0.3f, 0.3f), 360.0f, 1e-3f);
  EXPECT_TRUE(std::isfinite(RollingControl::ArcDegrees(0.1f, 0.0f)));
  EXPECT_NEAR(RollingControl::ArcDegrees(0.1f, 0.0f),
              RollingControl::ArcDegrees(0.1f, RollingControl::kMinRadius), 1e-4f);
}

TEST(RollRules, TheBarShareOfGoodSheets) {
  EXPECT_EQ(CandleControl::BarValue(0, 0), 0.0f);  // no good sheet: no division
  EXPECT_EQ(CandleControl::BarValue(6, 6), 100.0f);
  EXPECT_NEAR(CandleControl::BarValue(5, 6), 83.333f, 1e-2f);
  EXPECT_EQ(CandleControl::BarValue(9, 6), 100.0f);
}

class RollPieces : public WorldTest {
 protected:
  // A sheet of `joints` strips 0.1 apart along z.
  RollPartBase& Sheet(int joints, bool good) {
    GameObject& sheet = GameObject::Create(good ? "Good" : "Bad");
    for (int j = 0; j < joints; ++j) {
      GameObject& joint = GameObject::Create("Joint", &sheet.transform());
      joint.transform().SetLocalPosition(Vec3(0.2f, 0.0f, 0.1f * static_cast<float>(j)));
    }
    sheet.AddComponent<BoxCollider>().size = Vec3(1.0f, 0.02f, 0.1f * static_cast<float>(joints));
    auto& part = sheet.AddComponent<RollPartBase>();
    part.typeOfRollPart =
        good ? RollPartBase::TypeOfRollPart::GoodToRoll : RollPartBase::TypeOfRollPart::BadToRoll;
    return part;
  }
  GameObject& Spinner() {
    GameObject& s = GameObject::Create("Spinner");
    s.AddComponent<SpinControl>();
    s.AddComponent<RollingControl>();
    return s;
  }
};

// A whole sheet goes round the candle in the frame it reaches the front: every joint under
// the spinning candle on the spiral, the angles summing to the arc over the radius.
TEST_F(RollPieces, ASheetIsLaidOnTheSpiralInOneFrame) {
  GameObject& spinner = Spinner();
  RollingControl& rolling = *spinner.GetComponent<RollingControl>();
  RollPartBase& sheet = Sheet(12, true);
  Frames(1);
  rolling.Add(sheet);
  const float B = 0.02f / 360.0f;
  const float sum = rolling.UpdateControl(0.2f, B);
  EXPECT_TRUE(sheet.IsEmpty());
  EXPECT_EQ(sheet.transform().childCount(), 0u);
  EXPECT_EQ(spinner.transform().childCount(), 12u);
  // The first joint has no spacing before it; the other eleven are 0.1 of arc each.
  EXPECT_GT(sum, RollingControl::ArcDegrees(1.1f, 0.2f + B * sum));
  EXPECT_LE(sum, RollingControl::ArcDegrees(1.1f, 0.2f) + 1e-3f);
  // Each joint is on the spiral: farther out the further round it lies.
  float lastDistance = 0.0f;
  for (std::size_t i = 0; i < spinner.transform().childCount(); ++i) {
    const Vec3 p = spinner.transform().GetChild(i).localPosition();
    const float d = std::sqrt(p.y * p.y + p.z * p.z);
    EXPECT_GE(d, lastDistance - 1e-6f);
    EXPECT_NEAR(p.x, 0.2f, 1e-5f);
    lastDistance = d;
  }
  EXPECT_EQ(rolling.numberOfGoodPlaneThatWeAddToTheRoll, 1);
  EXPECT_EQ(rolling.UpdateControl(0.2f, B), 0.0f);  // nothing queued: nothing laid
}

TEST_F(RollPieces, OneTurnOfWaxAddsOneSheetThickness) {
  RadiusControl& radius = GameObject::Create("Radius").AddComponent<RadiusControl>();
  radius.A = radius.R = 0.16f;
  radius.SetThickness(0.02f);
  radius.UpdateValue(360.0f);
  EXPECT_NEAR(radius.GetValue(), 0.18f, 1e-5f);
  radius.UpdateValue(540.0f);
  EXPECT_NEAR(radius.GetValue(), 0.19f, 1e-5f);
}

TEST_F(RollPieces, TheSpinCatchesUpAtTheRollingRateAndNeverOvershoots) {
  GameObject& spinner = Spinner();
  SpinControl& spin = *spinner.GetComponent<SpinControl>();
  Frames(1);
  const float perFrame = 2.0f * 360.0f / (2.0f * kPi * 0.2f) / 30.0f;
  EXPECT_NEAR(spin.Spin(2.0f, 0.2f, 1000.0f), perFrame, 1e-3f);
  for (int i = 0; i < 100; ++i) spin.Spin(2.0f, 0.2f, 90.0f);
  EXPECT_FLOAT_EQ(spin.currSpin, 90.0f);
  EXPECT_TRUE(std::isfinite(spin.Spin(2.0f, 0.0f, 200.0f)));
}

TEST_F(RollPieces, GoodAndBadSheetsAreCountedAndTheGoodCountNeverGoesBelowZero) {
  GameObject& spinner = Spinner();
  RollingControl& rolling = *spinner.GetComponent<RollingControl>();
  Frames(1);
  const auto roll = [&](bool good) {
    rolling.Add(Sheet(3, good));
    rolling.UpdateControl(0.2f, 0.0f);
  };
  roll(false);
  EXPECT_EQ(rolling.numberOfGoodPlaneThatWeAddToTheRoll, 0);
  roll(true);
  roll(true);
  roll(false);  // one bad sheet costs one good sheet's share
  EXPECT_EQ(rolling.numberOfGoodPlaneThatWeAddToTheRoll, 1);
  EXPECT_EQ(rolling.numberOfGoodPlaneForEffects, -1);
  roll(false);
  roll(false);  // three bad in a row: the streak starts again
  EXPECT_EQ(rolling.numberOfGoodPlaneForEffects, 0);
  EXPECT_EQ(rolling.badSheetsRolled, 4);
}

TEST_F(RollPieces, SpeedLinesAreRecycledAndNeverMoreThanTheCap) {
  GameObject& holder = GameObject::Create("TrailEffect");
  TrailEffect& lines = holder.AddComponent<TrailEffect>();
  lines.trailTemplate = &RollSpeedLineTemplate();
  lines.spawnRate = 0.03f;  // one a frame
  lines.maxLines = 8;
  Frames(600);
  EXPECT_LE(lines.pooledLines(), 8u);
  EXPECT_GT(lines.liveLines(), 0u);
  EXPECT_LE(holder.transform().childCount(), 8u);
  lines.spawnRate = 100.0f;  // none new: the live ones expire
  Frames(60);
  EXPECT_EQ(lines.liveLines(), 0u);
}

TEST_F(RollPieces, TheCarrierSpeedsUpByTimeNotByFrames) {
  GameObject& carrier = GameObject::Create("Carrier");
  RollCandleMovementControl& move = carrier.AddComponent<RollCandleMovementControl>();
  move.accelerationPerSecond = 0.15f;
  Frames(1);
  for (int i = 0; i < 30; ++i) move.MoveCandle(0.2f, 1.0f);  // one second at 30 frames
  EXPECT_NEAR(move.acceleration, 1.15f, 1e-3f);
  for (int i = 0; i < 3000; ++i) move.MoveCandle(0.2f, 1.0f);
  EXPECT_EQ(move.acceleration, move.maxAcceleration);
}

TEST_F(RollPieces, TouchingDownRaisesDustAndBuzzesUntilTheCandleLifts) {
  GameObject& air = GameObject::Create("Air");
  air.transform().SetPosition(Vec3(0.0f, 1.0f, 0.0f));
  GameObject& carrier = GameObject::Create("Carrier");
  auto& move = carrier.AddComponent<RollCandleMovementControl>();
  move.AirPos = Ref<GameObject>(air);
  GameObject& dustObject = GameObject::Create("Dust", &carrier.transform());
  auto& dust = dustObject.AddComponent<ParticleSystem>();
  dust.main.playOnAwake = false;
  dust.main.startColor.colorMin = Color(0.9f, 0.8f, 0.8f, 0.7f);
  move.CandleRollEffect = Ref<ParticleSystem>(dust);
  const Template puff("Puff", [](GameObject& root) {
    root.AddComponent<ParticleSystem>().main.playOnAwake = false;
  });
  move.CandleRollHitAndMoveUPEffect = &puff;
  Frames(1);
  move.SetColorEffect(Color(0.1f, 0.3f, 0.9f, 1.0f));  // a blue sheet
  const auto hue = [](Color c) {
    float h = 0, s = 0, v = 0;
    RGBToHSV(c, h, s, v);
    return h;
  };
  EXPECT_NEAR(hue(dust.main.startColor.colorMin), hue(Color(0.1f, 0.3f, 0.9f, 1.0f)), 1e-3f);
  EXPECT_NEAR(dust.main.startColor.colorMin.a, 0.7f, 1e-6f);  // only the hue is taken
  const auto frames = [&move, this](int n) {
    for (int i = 0; i < n; ++i) {
      move.MoveCandle(0.2f, 1.0f);
      Frames(1);
    }
  };
  const auto puffs = [] { return FindObjectsOfType<ParticleSystem>().size() - 1; };

  InputInjector::PointerDown(0, Vec2(270.0f, 480.0f));
  frames(30);  // down to the floor, then the squash
  EXPECT_TRUE(move.isGrounded);
  EXPECT_EQ(move.touchDowns, 1);
  EXPECT_TRUE(dust.isPlaying());
  EXPECT_TRUE(Vibration::Instance().cyclicRunning());
  EXPECT_EQ(puffs(), 1u);
  EXPECT_NEAR(dustObject.transform().position().y, carrier.transform().position().y - 0.2f, 1e-4f);

  InputInjector::PointerUp(0, Vec2(270.0f, 480.0f));
  frames(3);
  EXPECT_FALSE(move.isGrounded);
  EXPECT_FALSE(dust.isPlaying());
  EXPECT_FALSE(Vibration::Instance().cyclicRunning());
  EXPECT_EQ(puffs(), 2u);  // the lift-off puff
  frames(5);
  EXPECT_EQ(puffs(), 2u);  // one lift-off only, however long the candle rises
  frames(60);
  EXPECT_EQ(puffs(), 0u);  // puffs go when they are spent
}

TEST_F(RollPieces, TheHandShowsAtEachSheetAreaAndGoesPastItsEnd) {
  GameObject& player = GameObject::Create("Player");
  const auto area = [](const char* name, float from, float to) -> GameObject& {
    GameObject& pool = GameObject::Create(name);
    pool.SetTag("pool");
    for (float z : {from, (from + to) * 0.5f, to}) {
      GameObject& joint = GameObject::Create("Joint", &pool.transform());
      joint.transform().SetPosition(Vec3(0.0f, 0.0f, z));
    }
    return pool;
  };
  GameObject& second = area("Second", 10.0f, 12.0f);
  GameObject& first = area("First", 4.0f, 6.0f);
  GameObject& hand = GameObject::Create("Hand");
  auto& guide = hand.AddComponent<RollCandleHandGuideHandler>();
  guide.player = Ref<GameObject>(player);
  guide.CollectPools();
  ASSERT_EQ(guide.pools.size(), 2u);
  EXPECT_EQ(guide.pools.front().get(), &first);  // in course order
  struct Case {
    float z;
    bool on;
    const GameObject* area;
  };
  const Case walk[] = {
      {0.0f, false, nullptr}, {2.9f, false, nullptr},  {3.2f, true, &first},
      {5.0f, true, &first},   {6.0f, false, nullptr},  {7.5f, false, nullptr},
      {9.1f, true, &second},  {12.5f, false, nullptr},
  };
  for (const Case& c : walk) {
    SCOPED_TRACE(c.z);
    player.transform().SetPosition(Vec3(0.0f, 0.0f, c.z));
    guide.Step();
    EXPECT_EQ(guide.handIsOn, c.on);
    EXPECT_EQ(guide.currPool.get(), c.area);
  }
  // An area rolled up (its strips taken by the candle) lets the hand go at once.
  player.transform().SetPosition(Vec3(0.0f, 0.0f, 3.5f));
  guide.Step();
  ASSERT_TRUE(guide.handIsOn);
  while (first.transform().childCount() > 0) first.transform().GetChild(0).SetParent(nullptr);
  guide.Step();
  EXPECT_FALSE(guide.handIsOn);
  guide.Step();
  EXPECT_FALSE(guide.handIsOn);  // nothing left of it to point at
}

class RollCourse : public WorldTest {
 protected:
  RollCourse() {
    NullAudioBackend::Install();
    InputInjector::Reset();
    Screen::SetSize(540, 960);
    RegisterRollCandleScene();
  }
  ~RollCourse() override {
    SetRollSceneCourse(nullptr);
    qel::audio::Manager::DestroyInstance();
    Audio::SetBackend(nullptr);
    InputInjector::Reset();
  }
};

TEST_F(RollCourse, ACarefulRunRollsEveryGoodSheetAndNoBadOne) {
  const Template& course = *RollCourses()[1];  // good and bad sheets
  SetRollSceneCourse(&course);
  SceneManager::LoadScene(kRollCandleScene);
  Frames(1);
  RollLevelsControl* control = FindObjectOfType<RollLevelsControl>();
  ASSERT_NE(control, nullptr);
  RollAutoPilot pilot;
  for (int i = 0; i < 1500 && control->phase() != RollLevelsControl::Phase::Won; ++i) {
    if (auto a = pilot.Next(Vec2(540, 960))) {
      if (a->kind == PointerAction::Kind::Down) InputInjector::PointerDown(0, a->position);
      if (a->kind == PointerAction::Kind::Up) InputInjector::PointerUp(0, a->position);
    }
    Frames(1);
  }
  ASSERT_EQ(control->phase(), RollLevelsControl::Phase::Won);
  CandleControl& candle = *control->candleControl;
  EXPECT_EQ(candle.NumberOfGoodsParts, 6);
  EXPECT_EQ(candle.rollingControl->numberOfGoodPlaneThatWeAddToTheRoll, 6);
  EXPECT_EQ(candle.rollingControl->badSheetsRolled, 0);
  EXPECT_EQ(control->NumberOfStars, 3);
  EXPECT_GT(candle.radius, candle.startRadius() + 0.05f);              // it grew
  EXPECT_GT(candle.camera->lens.fieldOfView, candle.baseFieldOfView);  // and the view widened
}

TEST_F(RollCourse, ShippedCoursesAreSound) {
  for (const Template* course : RollCourses()) {
    GameObject& made = course->Instantiate();
    EXPECT_TRUE(made.GetComponent<RollLevelBase>()->Validate().empty()) << course->name();
  }
  RollCourseSpec bare;
  bare.name = "Only Bad";
  bare.sheets = {RollSheetSpec{3.0f, 6, false, 0}};
  bare.finishZ = 8.0f;
  GameObject& made = MakeRollCourse(bare).Instantiate();
  EXPECT_FALSE(made.GetComponent<RollLevelBase>()->Validate().empty());
}

}  // namespace
}  // namespace cw::test
