// The soft candle: which drags bend it, how much, the hand guide, and the dip into the water.

#include <gtest/gtest.h>

#include "candles/hotwater/candle_script_type1.h"
#include "candles/hotwater/candle_script_type6.h"
#include "candles/hotwater/hot_water_fixture.h"
#include "platform/core/time.h"
#include "platform/mesh/mesh.h"

namespace cw::test {
namespace {

class HotWaterCandleTest : public HotWaterTest {
 protected:
  template <class T>
  bool Shape(T& candle) {
    Frames(1);
    return candle.Shape();
  }
};

TEST_F(HotWaterCandleTest, AFreshPressStartsFromTheFingerAndTheGainIsPerPixelOnTheFixedStep) {
  auto& candle = Candle<CandleScriptType6>({5, 0.0f, 75.0f, 0.0f, 0.0f});
  // The last drag ended far to the right: a new press on the left must not count that gap.
  candle.oldPosMouse = Vec3(500.0f, 480.0f, 0.0f);
  InputInjector::PointerMove({100.0f, 480.0f});
  InputInjector::PointerDown(0, {100.0f, 480.0f});
  Shape(candle);
  EXPECT_FLOAT_EQ(candle.P2Collider, 0.0f) << "the first pressed frame starts where the finger is";
  InputInjector::PointerMove({60.0f, 480.0f});
  Shape(candle);
  // 40 pixels to the left, whatever the frame took.
  EXPECT_NEAR(candle.P2Collider, 40.0f * candle.blendSpeed * Time::fixedDeltaTime(), 1e-4f);
  InputInjector::PointerMove({100.0f, 480.0f});
  const float before = candle.P2Collider;
  Shape(candle);
  EXPECT_FLOAT_EQ(candle.P2Collider, before) << "a drag to the right does nothing on this candle";
}

TEST_F(HotWaterCandleTest, UndrivenValuesAreDoneAtOnceAndTheGuideWaitsForTheDrivenOne) {
  auto& candle = Candle<CandleScriptType6>({5, 0.0f, 75.0f, 0.0f, 0.0f});
  EXPECT_FALSE(Shape(candle));
  EXPECT_TRUE(candle.P1Done && candle.P3Done && candle.P4Done) << "targets of 0 are met";
  EXPECT_FALSE(candle.P2Done);
  for (int i = 0; i < 30; ++i) Shape(candle);
  ASSERT_FALSE(hud->guides.empty()) << "P2 is still to bend: the hand shows";
  EXPECT_EQ(hud->guides.back().first, WaxGuide::DotsHandSwipeLeft);
  // Bent to the target: done, and no more guides.
  candle.P2Collider = candle.P2ColliderPrev = 74.0f;
  EXPECT_TRUE(Shape(candle));
  const std::size_t shown = hud->guides.size();
  for (int i = 0; i < 30; ++i) Shape(candle);
  EXPECT_EQ(hud->guides.size(), shown);
}

TEST_F(HotWaterCandleTest, TheFirstVariantBendsRightOverPadZeroAndWritesItsBlendShapes) {
  std::vector<content::SoftShape> six(6, {content::SoftShape::Kind::Bend});
  auto& candle = Candle<CandleScriptType1>({0, 70.0f, 60.0f, 0.0f, 0.0f}, six);
  // Pad 1 is missing: a left drag anywhere does nothing.
  InputInjector::PointerMove({270.0f, 480.0f});
  InputInjector::PointerDown(0, {270.0f, 480.0f});
  Shape(candle);
  InputInjector::PointerMove({230.0f, 480.0f});
  Shape(candle);
  EXPECT_FLOAT_EQ(candle.P1Collider, 0.0f);
  InputInjector::PointerMove({290.0f, 480.0f});
  Shape(candle);
  EXPECT_GT(candle.P2Collider, 0.0f);
  ASSERT_NE(candle.skinnedMeshRenderer.get(), nullptr);
  EXPECT_FLOAT_EQ(candle.skinnedMeshRenderer->GetBlendShapeWeight(candle.RightIndex),
                  candle.P2Collider);
  EXPECT_FLOAT_EQ(candle.skinnedMeshRenderer->GetBlendShapeWeight(candle.LeftIndex),
                  candle.P1Collider);
}

TEST_F(HotWaterCandleTest, OnlyTheWaterEndsTheDipOnceAndTheCandleNeverSinksBelowItsFloor) {
  auto& candle = Candle<CandleScriptType6>({5, 0.0f, 75.0f, 0.0f, 0.0f});
  candle.transform().SetPosition({0.0f, 2.0f, 0.0f});
  GameObject& water = GameObject::Create("Water");
  auto& surface = water.AddComponent<BoxCollider>();
  GameObject& other = GameObject::Create("Table");
  auto& table = other.AddComponent<BoxCollider>();
  candle.water = Ref<Collider>(surface);
  candle.lowestDipY = 1.5f;
  candle.splashLocalY = 1.2f;
  int dips = 0;
  auto& counter = GameObject::Create("Counter").AddComponent<CavityListener>();
  candle.onDipedEvent.Add(&counter, &CavityListener::OnStop);
  // Carried over the water: not yet pushed, nothing happens.
  candle.OnTriggerEnter(surface);
  EXPECT_FALSE(candle.diped());
  // Pushed down a long way: it stops at its floor.
  InputInjector::PointerMove({270.0f, 900.0f});
  InputInjector::PointerDown(0, {270.0f, 900.0f});
  Frames(1);
  for (int y = 880; y > 40; y -= 20) {
    InputInjector::PointerMove({270.0f, static_cast<float>(y)});
    Frames(1);
    candle.DipInHotWater(3.0f);
  }
  EXPECT_FLOAT_EQ(candle.transform().position().y, 1.5f);
  candle.OnTriggerEnter(table);
  EXPECT_FALSE(candle.diped()) << "another collider is not the water";
  candle.OnTriggerEnter(surface);
  candle.OnTriggerEnter(surface);
  EXPECT_TRUE(candle.diped());
  EXPECT_FALSE(candle.dip);
  Frames(30);
  dips = counter.stops;
  EXPECT_EQ(dips, 1) << "the dip is reported once";
  EXPECT_NEAR(candle.transform().localPosition().y, 1.2f, 1e-4f);
}

TEST_F(HotWaterCandleTest, ABendAlsoTurnsTheNormalsAsTheBentSurfaceFaces) {
  const std::shared_ptr<Mesh> mesh =
      content::SoftCandleMesh({{content::SoftShape::Kind::Bend, 0.1f, 0.8f, 1.0f, 1.2f}});
  ASSERT_EQ(mesh->GetBlendShapeDeltaNormals(0).size(), mesh->vertexCount());
  const float w[] = {100.0f};
  const std::shared_ptr<Mesh> bent = mesh->Bake(w);
  const std::shared_ptr<Mesh> facing = mesh->Bake(w);
  facing->RecalculateNormals();
  const std::shared_ptr<Mesh> straight = mesh->Bake({});
  // On average the morphed normals are far nearer to how the bent surface faces than the
  // straight candle's would be.
  float kept = 0.0f, off = 0.0f;
  for (std::size_t i = 0; i < mesh->vertexCount(); ++i) {
    kept += glm::length(straight->normals()[i] - facing->normals()[i]);
    off += glm::length(bent->normals()[i] - facing->normals()[i]);
  }
  EXPECT_GT(kept / static_cast<float>(mesh->vertexCount()), 0.1f) << "the bend is a real one";
  EXPECT_LT(off, kept * 0.25f);
}

TEST_F(HotWaterCandleTest, TheTargetOutlineIsTheCandleAtItsTargetsAndLeavesItAsItWas) {
  std::vector<content::SoftShape> six(6, {content::SoftShape::Kind::Bend, 0.1f, 0.9f, 1.0f, 1.2f});
  auto& candle = Candle<CandleScriptType1>({0, 0.0f, 80.0f, 0.0f, 0.0f}, six);
  candle.P2Collider = 20.0f;
  const std::vector<std::vector<Vec2>> outline = candle.TargetOutline(24);
  ASSERT_EQ(outline.size(), 1u);
  ASSERT_EQ(outline[0].size(), 48u);  // both edges, foot to top
  // The top of the outline stands to the right of its foot: the target bends right.
  const Vec2 footLeft = outline[0].front(), topLeft = outline[0][23];
  EXPECT_GT(topLeft.x - footLeft.x, 0.3f);
  EXPECT_GT(topLeft.y, footLeft.y + 1.0f);
  // The candle keeps its value and its shape.
  EXPECT_FLOAT_EQ(candle.P2Collider, 20.0f);
  EXPECT_FLOAT_EQ(candle.skinnedMeshRenderer->GetBlendShapeWeight(candle.RightIndex), 20.0f);
}

}  // namespace
}  // namespace cw::test
