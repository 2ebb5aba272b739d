/*
 * Checks the separate parts of candle shaping, each on a few bare objects that the test builds
 * itself: the pot carousel, the blank and its wax layers, the chisel, and the level list with its
 * meshes. Most tests set public fields on a component, step frames with Frames() so that it can
 * run, and read the result back. Haptics, saved preferences and the catalogues are reached through
 * shared instances or static calls, so the haptic counts are compared with a value taken
 * beforehand.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "candles/shaping/blank_mesh.h"
#include "candles/shaping/chisel_controller.h"
#include "candles/shaping/drell_candle.h"
#include "candles/shaping/dripping_controller.h"
#include "candles/shaping/mesh_modifier.h"
#include "candles/shaping/shaping_catalogue.h"
#include "candles/shaping/shaping_levels.h"
#include "candles/shaping/world_ui_object.h"
#include "platform/core/transform.h"
#include "platform/mesh/mesh.h"
#include "platform/render/renderer.h"
#include "services/audio/vibration.h"
#include "shaping_fixture.h"

namespace cw::test {
namespace {

// Snapping counts in whole spacings of 0.5. An analog 0.3 is 0.6 spacings, which rounds to 1 and
// gives 0.5; 0.75 is 1.5 spacings, which rounds to 2 and gives 1.0, and -0.75 mirrors it to -1.0.
// The 1e-5 tolerance only absorbs float error.
TEST_F(ShapingTest, AReleaseSnapsToTheNearestPotAndAHalfWayReleaseAwayFromZero) {
  GameObject& go = GameObject::Create("Carousel");
  auto& c = go.AddComponent<DrippingController>();
  c.optionsDistance = 0.5f;
  struct Case {
    float analog;
    float snapped;
  };
  for (const Case k : {Case{0.0f, 0.0f}, Case{0.2f, 0.0f}, Case{0.3f, 0.5f}, Case{0.75f, 1.0f},
                       Case{-0.75f, -1.0f}, Case{-0.6f, -0.5f}, Case{1.1f, 1.0f}}) {
    c.analogValue = k.analog;
    EXPECT_NEAR(c.GetDigitalValue(), k.snapped, 1e-5f) << k.analog;
  }
  // Clamped between the first and the last pot.
  c.clamp = true;
  // The vector holds the lower bound, then the upper one. Without the clamp 2.9 would snap to 3.0
  // and -2.9 to -3.0; with it they stop at 1.0 and -0.5.
  c.clampValues = Vec2(-0.5f, 1.0f);
  c.startSwipePosition = 0.0f;
  c.analogValue = 2.9f;
  EXPECT_NEAR(c.GetDigitalValue(), 1.0f, 1e-5f);
  c.analogValue = -2.9f;
  EXPECT_NEAR(c.GetDigitalValue(), -0.5f, 1e-5f);
}

// A carousel that has not been filled must stay inert. Both the zero spacing and the empty row are
// inputs that a division or an index would trip over, so each entry point is called once in that
// state.
TEST_F(ShapingTest, ACarouselWithNoSpacingOrNoPotsNeitherSnapsNorWrapsNorSelects) {
  GameObject& go = GameObject::Create("Carousel");
  GameObject& slide = GameObject::Create("Slide", &go.transform());
  auto& c = go.AddComponent<DrippingController>();
  c.slideObject = Ref<GameObject>(slide);
  Frames(2);
  EXPECT_EQ(c.clampValues, Vec2(0.0f));
  // With a spacing of zero there is no grid to round to, so the analog value has to come back
  // unchanged.
  c.optionsDistance = 0.0f;
  c.analogValue = 0.37f;
  EXPECT_FLOAT_EQ(c.GetDigitalValue(), 0.37f);
  c.WrapPots();
  c.CanTap = true;
  // Pressing and releasing on the same point makes this a tap and not a swipe. With no pot to
  // pick, the carousel must not become busy.
  InputInjector::PointerDown(0, Vec2(270.0f, 480.0f));
  Frames(2);
  InputInjector::PointerUp(0, Vec2(270.0f, 480.0f));
  Frames(2);
  EXPECT_FALSE(c.busy());
}

TEST_F(ShapingTest, TheRowWrapsSoScrollingPastTheLastPotBringsTheFirstBack) {
  GameObject& go = GameObject::Create("Carousel");
  GameObject& slide = GameObject::Create("Slide", &go.transform());
  std::vector<Ref<WorldUIObject>> pots;
  for (int i = 0; i < 4; ++i) {
    GameObject& pot = GameObject::Create("Pot", &slide.transform());
    // The four pots start at -2, -1, 0 and 1, so the row is 4 units long and reaches 2 units to
    // either side of the carousel.
    pot.transform().SetLocalPosition(Vec3(static_cast<float>(i - 2), 0.0f, 0.0f));
    pots.emplace_back(pot.AddComponent<WorldUIObject>());
  }
  auto& c = go.AddComponent<DrippingController>();
  c.slideObject = Ref<GameObject>(slide);
  c.optionsDistance = 1.0f;
  c.worldUIObjects = pots;
  c.digitalValueCalculator.speedCalculatorType = SpeedCalculatorType::Direct;
  Frames(1);
  c.analogValue = 3.0f;  // three pots to the right
  Frames(3);
  for (auto& p : pots) {
    // The position is taken in the carousel's space, because the pots hang under the slide and
    // their local positions alone would leave out its scroll. Shifted by 3 the pots would stand at
    // 1, 2, 3 and 4; wrapping by the row's length of 4 brings 3 to -1 and 4 to 0. The small margin
    // allows a pot exactly on the edge.
    const float x = go.transform().InverseTransformPoint(p->transform().position()).x;
    EXPECT_LE(std::abs(x), 2.0f + 1e-4f);
  }
}

TEST_F(ShapingTest, TheLayerOfARingIsFoundFromItsShareOfTheBlanksRadius) {
  // A blank 2 units in radius: a ring at radius 1 is half way in (the middle of three layers),
  // whatever the radius is in absolute units.
  GameObject& root = GameObject::Create("Candle");
  auto& candle = root.AddComponent<Drell_Candle>();
  GameObject& blankObject = GameObject::Create("Blank", &root.transform());
  const BlankMesh blankMesh = BuildBlank(CandleShapingShapeType::Circle, 32, {6.0f, 2.0f, 11});
  blankObject.AddComponent<MeshFilter>().SetSharedMesh(blankMesh.mesh);
  blankObject.AddComponent<MeshRenderer>();
  auto& blank = blankObject.AddComponent<MeshModifier>();
  candle.meshModifier = Ref<MeshModifier>(blank);
  Frames(1);
  blank.ConfigureMesh(nullptr, blankMesh.layout);
  // The cases below are shares of this radius, so a different start radius would make their
  // expected layers meaningless.
  ASSERT_FLOAT_EQ(blank.lathe().startRadius(), 2.0f);
  // The colours are set on the candle but asked of the blank, so the lookup also depends on the
  // two being linked.
  candle.colors = {{ColorType::Blue, Color(0, 0, 1, 1)},
                   {ColorType::Green, Color(0, 1, 0, 1)},
                   {ColorType::Red, Color(1, 0, 0, 1)}};  // newest first
  struct Case {
    float radius;
    ColorType expected;
  };
  // The shares of the radius are 0.95, 0.5 and 0.2, which fall in the outer, middle and inner
  // layer. The newest colour is the outermost.
  for (const Case c :
       {Case{1.9f, ColorType::Blue}, Case{1.0f, ColorType::Green}, Case{0.4f, ColorType::Red}}) {
    const std::optional<ColorData> got = blank.GetColorData(Ring(Vec3(0.0f), c.radius));
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->colorType, c.expected) << c.radius;
  }
}

// The cast makes a value outside the known kinds. The error must name the offending parameter, and
// the rejected call must change neither the current type nor the current shape.
TEST_F(ShapingTest, AnUnknownChiselKindIsRejectedByNameAndLeavesTheTool) {
  GameObject& go = GameObject::Create("Chisel");
  auto& chisel = go.AddComponent<ChiselController>();
  chisel.SetChisel(ChiselType::Spike);
  try {
    chisel.SetChisel(static_cast<ChiselType>(7));
    // Reached only if nothing was thrown; FAIL also leaves the test at once.
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("chiselType"), std::string::npos);
  }
  EXPECT_EQ(chisel.currentType(), ChiselType::Spike);
  EXPECT_EQ(chisel.currentShape().chiselShape, chisel.chiselShapes[1].chiselShape);
}

TEST_F(ShapingTest, ChipsVibrateOncePerContactNotEveryFrame) {
  GameObject& go = GameObject::Create("Chisel");
  auto& chisel = go.AddComponent<ChiselController>();
  Frames(1);
  // The counter is shared by the whole process, so only its growth is meaningful.
  const std::uint64_t before = Vibration::Instance().requestCount();
  const ColorData wax{ColorType::Red, Color(1, 0, 0, 1)};
  // Forty calls over twenty frames count as one contact, because the pause between them stays
  // shorter than the gap that ends it.
  for (int i = 0; i < 20; ++i) {
    chisel.PlayParticles(wax);
    chisel.PlayParticles(wax);
    Frames(1);  // no blank under the tool: a frame without contact, but within the gap
  }
  EXPECT_EQ(Vibration::Instance().requestCount(), before + 1);
  Frames(15);  // half a second without cutting ends the contact
  chisel.PlayParticles(wax);
  EXPECT_EQ(Vibration::Instance().requestCount(), before + 2);
  EXPECT_EQ(chisel.contactCount(), 2);
}

// The stored counter may be any integer. With six levels, 7 wraps to index 1 and -1 to index 5; a
// plain C++ remainder would leave -1 negative, which is no valid index.
TEST_F(ShapingTest, TheLevelListWrapsBothWaysAndAnEmptyOneGivesNoLevel) {
  CandleShapingLevelManager manager;
  manager.levelDataHolder = ShippedShapingLevels(CandleShapingMeshTypeProvider::Instance().holder);
  ASSERT_EQ(manager.levelDataHolder.levelData.size(), 6u);
  struct Case {
    int counter;
    CandleShapingShapeType shape;
  };
  for (const Case c :
       {Case{0, CandleShapingShapeType::Circle}, Case{7, CandleShapingShapeType::Hexagon},
        Case{-1, CandleShapingShapeType::SquarePlusCircle}}) {
    PlayerPrefs::SetInt("CandleShaping_Level", c.counter);
    ASSERT_TRUE(manager.GetLevelData().has_value());
    EXPECT_EQ(manager.GetLevelData()->shapeType, c.shape) << c.counter;
  }
  // The loop left the counter at -1, so one step forward lands on 0.
  EXPECT_TRUE(manager.ProgressLevel());
  EXPECT_EQ(manager.GetLevel(), 0);
  // An empty list has no length to wrap by, so the answer is no level and a logged error.
  CandleShapingLevelManager empty;
  EXPECT_FALSE(empty.GetLevelData().has_value());
  EXPECT_TRUE(Logged(LogLevel::Error, "empty"));
  CandleShapingLevelData none;
  // Zero and negative layer counts are both raised to one.
  none.targetLayer = 0;
  EXPECT_EQ(none.TargetLayers(), 1);
  none.targetLayer = -4;
  EXPECT_EQ(none.TargetLayers(), 1);
}

// A target and its blank must have equal vertex counts, or vertices could not be paired by index.
// A change to how finely one is built therefore has to be made to the other as well.
TEST_F(ShapingTest, EveryShippedTargetFitsItsBlankVertexForVertex) {
  const auto& blanks = CandleShapingMeshTypeProvider::Instance().holder;
  for (const CandleShapingLevelData& level : ShippedShapingLevels(blanks).levelData) {
    const CandleShapingMeshTypeData* blank = blanks.Get(level.shapeType);
    ASSERT_NE(blank, nullptr);
    ASSERT_TRUE(level.toCompareMesh);
    EXPECT_EQ(level.toCompareMesh->vertexCount(), blank->mesh->vertexCount());
    EXPECT_GE(blank->mesh->vertexCount(), 13000u);
    EXPECT_LE(blank->mesh->vertexCount(), 27000u);
  }
  // An unknown set name gives null instead of a fallback set, so callers must check the result.
  EXPECT_EQ(CandleLayersDataProvider::Instance().holder.Get("no such set"), nullptr);
  EXPECT_NE(CandleLayersDataProvider::Instance().holder.Get("Sunset"), nullptr);
}

}  // namespace
}  // namespace cw::test
