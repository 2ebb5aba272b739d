/*
 * Runs the complete shaping game and checks it through its manager, from the first dip to the
 * reported win. A test writes the level number to PlayerPrefs first, then calls StartGame, since
 * the level has to be set before the game is built. It then steps frames until the manager's
 * current behaviour is the state it needs. From there it either plays through the pointer or calls
 * the carousel, candle and blank directly. Manager() reads the shared instance, so it is used only
 * after StartGame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "candles/shaping/center_distance_to_surface.h"
#include "candles/shaping/chisel_controller.h"
#include "candles/shaping/drell_candle.h"
#include "candles/shaping/drell_dripping_state.h"
#include "candles/shaping/drell_end_state.h"
#include "candles/shaping/drell_game_manager.h"
#include "candles/shaping/drell_shaping_state.h"
#include "candles/shaping/drell_smoothness.h"
#include "candles/shaping/dripping_controller.h"
#include "candles/shaping/mesh_modifier.h"
#include "candles/shaping/shaping_auto_player.h"
#include "candles/shaping/shaping_catalogue.h"
#include "candles/shaping/world_ui_object.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "shaping_fixture.h"

namespace cw::test {
namespace {

DrellGameManager& Manager() {
  return *DrellGameManager::Instance;
}

// The state is tested before each step, so no frame is spent if it is already current, and a
// missing behaviour simply fails the cast. The stepping is passed in because Frames belongs to the
// fixture and this is a free function.
template <class State>
bool RunUntil(int maxFrames, auto frames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (dynamic_cast<State*>(Manager().CurrentBehaviour()) != nullptr) return true;
    frames(1);
  }
  return false;
}

class ShapingLevelTest : public ShapingTest, public ::testing::WithParamInterface<int> {};

// Plays a level from start to finish with no direct calls into the game. The player is looked up
// only to name the phase it stopped in when the win does not come within 5000 frames.
TEST_P(ShapingLevelTest, TheAutomaticPlayerWinsTheLevelAccuratelyThroughThePointerOnly) {
  const int level = GetParam();
  PlayerPrefs::SetInt("CandleShaping_Level", level);
  RecordingShapingSession& session = StartGame(true);
  for (int f = 0; f < 5000 && session.wins == 0; ++f) Frames(1);
  auto* player = FindObjectOfType<ShapingAutoPlayer>();
  ASSERT_EQ(session.wins, 1) << "level " << level << " stopped in "
                             << (player ? player->phase() : "?");
  EXPECT_EQ(session.stars, 3);
  EXPECT_EQ(session.coins, 100);
  // The counter moves on after the win is reported, not before.
  EXPECT_EQ(session.counterAtWin, level);
  EXPECT_EQ(PlayerPrefs::GetInt("CandleShaping_Level", 0), level + 1);
  EXPECT_EQ(session.pictures, 1);
  ASSERT_TRUE(Manager().accuracy.has_value());
  EXPECT_GE(*Manager().accuracy, 0.85f) << "level " << level;
  // One placement per dip, one for each tool step, the last one closing the level.
  const auto& p = session.placements;
  const int layers = Manager().level->TargetLayers();
  EXPECT_EQ(std::count(p.begin(), p.end(), "Candle Carving DrippingController"), layers);
  EXPECT_EQ(std::count(p.begin(), p.end(), "Candle Carving Drell_ShapingState"), 1);
  EXPECT_EQ(std::count(p.begin(), p.end(), "Candle Carving Drell_Smoothness"), 1);
  ASSERT_FALSE(p.empty());
  EXPECT_EQ(p.back(), "OnFinishToLight Drell_EndState");
  EXPECT_EQ(Manager().candle->CollectedLayerSize(), layers);
  // The game keeps running after the win, and these frames show that it is not reported a second
  // time.
  Frames(30);
  EXPECT_EQ(session.wins, 1);
}

// The end of the range is excluded, so levels 0 to 5 run.
INSTANTIATE_TEST_SUITE_P(EveryShippedLevel, ShapingLevelTest, ::testing::Range(0, 6));

TEST_F(ShapingTest, TheBlankGetsA360DegreeOutlineAndTheKeywordOfItsRayPlane) {
  StartGame(false);
  ASSERT_TRUE(RunUntil<Drell_DrippingState>(30, [this](int n) { Frames(n); }));
  MeshModifier& blank = *Manager().candle->meshModifier;
  const Material& m = *blank.GetComponent<MeshRenderer>()->sharedMaterial();
  const std::span<const float> outline = m.GetFloatArray("ThresholdByDegrees");
  ASSERT_EQ(outline.size(), 360u);
  EXPECT_TRUE(m.IsKeywordEnabled("_DecideUp_Z"));
  EXPECT_FALSE(m.IsKeywordEnabled("_DecideUp_X"));
  EXPECT_FALSE(m.IsKeywordEnabled("_DecideUp_Y"));
  EXPECT_FALSE(m.IsKeywordEnabled("_DecideUpz_X"));
  // The outline from the rings agrees with 360 ray casts against the blank's collider.
  auto& surface = *blank.GetComponent<CenterDistanceToSurface>();
  // The rays can only hit an active object whose collider holds the blank's mesh, so both are set
  // up before casting.
  blank.gameObject().SetActive(true);
  auto* collider = blank.GetComponent<MeshCollider>();
  collider->SetMesh(blank.blankMesh());
  LatheRings::Outline cast{};
  ASSERT_TRUE(surface.CastOutline(cast));
  for (std::size_t i = 0; i < 360; ++i) EXPECT_NEAR(cast[i], outline[i], 0.02f) << i;
}

// Select takes a pot only when the carousel is ready and returns whether it did. A refused tap
// must not queue a dip: after the two calls in one frame exactly one layer is there.
TEST_F(ShapingTest, ADipIsTakenOnceHoweverFastThePotIsTappedAndTapsStopWithTheLastLayer) {
  PlayerPrefs::SetInt("CandleShaping_Level", 0);  // three layers
  StartGame(false);
  ASSERT_TRUE(RunUntil<Drell_DrippingState>(30, [this](int n) { Frames(n); }));
  DrippingController& carousel = *Manager().drippingController;
  for (int i = 0; i < 60 && !carousel.CanTap; ++i) Frames(1);
  ASSERT_TRUE(carousel.CanTap);
  WorldUIObject& pot = *carousel.worldUIObjects[2];
  // A second tap in the same frame, before the candle starts down, is refused.
  EXPECT_TRUE(carousel.Select(pot));
  EXPECT_FALSE(carousel.Select(pot));
  for (int i = 0; i < 90 && carousel.busy(); ++i) Frames(1);
  EXPECT_EQ(Manager().candle->CollectedLayerSize(), 1);
  EXPECT_EQ(Manager().candle->colors.front().colorType, pot.colorType);
  // Layers two and three wait for the carousel to finish before the next tap. With three layers
  // collected the target is met and CanTap stays off.
  for (int layer = 1; layer < 3; ++layer) {
    ASSERT_TRUE(carousel.Select(pot));
    for (int i = 0; i < 90 && carousel.busy(); ++i) Frames(1);
  }
  EXPECT_EQ(Manager().candle->CollectedLayerSize(), 3);
  EXPECT_FALSE(carousel.CanTap);
  // A tap on a pot now (through the pointer) adds nothing.
  const Vec3 s = Camera::main()->WorldToScreenPoint(pot.transform().position());
  InputInjector::PointerMove(Vec2(s.x, s.y));
  InputInjector::PointerDown(0, Vec2(s.x, s.y));
  Frames(2);
  InputInjector::PointerUp(0, Vec2(s.x, s.y));
  Frames(60);
  EXPECT_EQ(Manager().candle->CollectedLayerSize(), 3);
}

TEST_F(ShapingTest, TheChipsTakeTheColourOfTheLayerTheCutReaches) {
  PlayerPrefs::SetInt("CandleShaping_Level", 0);
  StartGame(false);
  ASSERT_TRUE(RunUntil<Drell_DrippingState>(30, [this](int n) { Frames(n); }));
  Drell_Candle& candle = *Manager().candle;
  // Colours are added to the candle directly, without dips. Red goes on first and ends at the
  // axis, blue last and ends outside, so the three layers split the radius into thirds: 0.2 is
  // red, 0.5 green and 0.95 blue.
  for (ColorType t : {ColorType::Red, ColorType::Green, ColorType::Blue}) candle.AddColor(t);
  const MeshModifier& blank = *candle.meshModifier;
  // The blank is 2 local units across (radius 1) at half scale; the layer is found from the
  // ring's share of that radius, not its radius in any other unit.
  ASSERT_FLOAT_EQ(blank.lathe().startRadius(), 1.0f);
  struct Case {
    float radius;
    ColorType expected;
  };
  for (const Case c :
       {Case{0.95f, ColorType::Blue}, Case{0.5f, ColorType::Green}, Case{0.2f, ColorType::Red}}) {
    // The ring is made by hand with no vertices, so the answer can depend only on its radius.
    const std::optional<ColorData> got = blank.GetColorData(Ring(Vec3(0.0f), c.radius));
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->colorType, c.expected) << c.radius;
  }
}

TEST_F(ShapingTest, TheDevelopmentSkipKeyOnlyWorksInDevelopmentBuilds) {
  PlayerPrefs::SetInt("CandleShaping_Level", 0);
  StartGame(false);
  ASSERT_TRUE(RunUntil<Drell_DrippingState>(30, [this](int n) { Frames(n); }));
  // Jumps straight to the shaping state without dipping, since only the key's effect on leaving
  // that state is tested.
  Manager().SetBehaviour<Drell_ShapingState>(0.0f);
  Frames(1);
  InputInjector::KeyDown(KeyCode::Q);
  Frames(2);
  InputInjector::KeyUp(KeyCode::Q);
  // Both builds get the same 60 frames. A build with NDEBUG must still not have reached the
  // smoothing state, while one without it must have, which also shows that 60 frames are enough.
  const bool moved = RunUntil<Drell_Smoothness>(60, [this](int n) { Frames(n); });
#ifdef NDEBUG
  EXPECT_FALSE(moved);
#else
  EXPECT_TRUE(moved);
#endif
}

}  // namespace
}  // namespace cw::test
