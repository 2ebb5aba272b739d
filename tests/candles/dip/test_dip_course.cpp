// A dip course played in its scene: the candle sinks and rises, pools give one shell each,
// misses and dips are marked, walls lift the candle out once, obstacles cost once per touch,
// coins count once, and a careful run wins three stars.

#include <algorithm>
#include <cmath>

#include "candles/dip/dip_auto_pilot.h"
#include "candles/dip/dip_candle_coins_handler.h"
#include "candles/dip/dip_candle_color_layer.h"
#include "candles/dip/dip_candle_obstacle.h"
#include "candles/dip/dip_candle_pool_positions_handler.h"
#include "candles/dip/dip_candle_prog_bar_handler.h"
#include "candles/dip/dolphin_coin.h"
#include "dip_fixture.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"

namespace cw::test {
namespace {

Color BorderOf(const DipCandleColorLayer& pool) {
  const auto* r = pool.transform().GetChild(0).gameObject().GetComponentInChildren<Renderer>();
  return r->sharedMaterial()->color();
}

class DipCourse : public DipTest {
 protected:
  // One frame with the pointer where the pilot wants it.
  void PilotFrame(DipCandleControl& control) {
    const bool want = DipAutoPilot::WantsHold(control, 0.4f, 1.2f);
    if (want != held_) Hold(want);
    held_ = want;
    Frames(1);
  }
  float CandleY(const DipCandleControl& c) const { return c.Player_->transform().position().y; }
  float CandleZ(const DipCandleControl& c) const { return c.Player_->transform().position().z; }
  bool held_ = false;
};

TEST_F(DipCourse, ACarefulRunDipsEveryPoolOnceAndWinsThreeStars) {
  const Template& course = MakeDipCourse(Course({8.0f, 14.0f, 20.0f}, {11.0f}));
  DipCandleControl& c = Load(course);
  DipCandleCollideHandler& collide = *c.ColiderHandler;
  const float radius0 = collide.currRadius;
  float lowestOverGround = 10.0f;
  float lowestInPool = 10.0f;
  for (int i = 0; i < 900 && c.phase() == DipCandleControl::Phase::Playing; ++i) {
    PilotFrame(c);
    const float z = CandleZ(c);
    const bool overPool = std::any_of(
        c.poolPositionHandler->Pools.begin(), c.poolPositionHandler->Pools.end(),
        [z](const auto& p) { return z > p->nearEdgeZ() + 0.05f && z < p->farEdgeZ() - 0.05f; });
    (overPool ? lowestInPool : lowestOverGround) =
        std::min(overPool ? lowestInPool : lowestOverGround, CandleY(c));
  }
  EXPECT_EQ(c.numOfPools, 3);
  EXPECT_EQ(c.numOfDippedPools, 3);
  EXPECT_EQ(c.numOfMissedPools, 0);
  EXPECT_EQ(collide.shellCount(), 3);
  EXPECT_EQ(collide.obstacleHits(), 0);
  EXPECT_NEAR(collide.currRadius, radius0 + 3 * collide.LayerThickness, 1e-4f);
  EXPECT_EQ(c.barHandler->endValue, 100.0f);
  // The floor stops the candle at its radius; a pool lets it down to the pool's floor.
  EXPECT_GE(lowestOverGround, kDipGroundY + radius0 - 1e-3f);
  EXPECT_LT(lowestInPool, -0.3f);
  EXPECT_GE(lowestInPool, kDipPoolFloorY + radius0 - 1e-3f);
  EXPECT_EQ(FindObjectOfType<DipCandleCoinsHandler>()->coins, 30);
  Frames(150);  // flight, the firework (none to choose without a HUD), the finish
  EXPECT_EQ(c.phase(), DipCandleControl::Phase::Won);
  EXPECT_EQ(c.NumberOfStars, 3);
}

TEST_F(DipCourse, APoolPassedUndippedTurnsRedAndOnlyADippedOneTurnsGreen) {
  const Template& course = MakeDipCourse(Course({6.0f, 12.0f}));
  DipCandleControl& c = Load(course);
  DipCandleColorLayer& first = *c.poolPositionHandler->Pools[0];
  DipCandleColorLayer& second = *c.poolPositionHandler->Pools[1];
  while (CandleZ(c) < first.farEdgeZ() + 0.5f) Frames(1);
  EXPECT_EQ(c.numOfMissedPools, 1);
  EXPECT_GT(BorderOf(first).r, 0.8f);
  EXPECT_LT(BorderOf(first).g, 0.1f);
  for (int i = 0; i < 200 && CandleZ(c) < second.farEdgeZ() + 0.8f; ++i) PilotFrame(c);
  EXPECT_EQ(c.numOfMissedPools, 0);  // a dip ends the run of misses
  EXPECT_GT(BorderOf(second).g, 0.8f);
  EXPECT_LT(BorderOf(second).r, 0.2f);
  EXPECT_LT(BorderOf(first).g, 0.1f);  // leaving a pool that gave nothing greens nothing
}

TEST_F(DipCourse, AWallLiftsTheCandleOutOnceWhileItTouches) {
  const Template& course = MakeDipCourse(Course({6.0f}));
  DipCandleControl& c = Load(course);
  DipCandleCollideHandler& collide = *c.ColiderHandler;
  Hold(true);  // held through the whole pool, into its far wall
  int tweensAtLift = -1;
  int most = 0;
  float lowest = 10.0f;
  float highest = -10.0f;
  for (int i = 0; i < 200 && CandleZ(c) < 9.0f; ++i) {
    Frames(1);
    lowest = std::min(lowest, CandleY(c));
    const int active = TweenManager::Current().activeCount();
    if (collide.lifting() && tweensAtLift < 0) tweensAtLift = active;
    if (collide.lifting()) most = std::max(most, active);
    if (tweensAtLift >= 0) highest = std::max(highest, CandleY(c));
  }
  ASSERT_GE(tweensAtLift, 0) << "the wall never lifted the candle";
  EXPECT_EQ(most, tweensAtLift);  // not one more tween per frame of contact
  EXPECT_FALSE(collide.lifting());
  EXPECT_EQ(c.numOfDippedPools, 1);
  // Down to the pool's floor (the limit rose with the new shell), then lifted all the way out.
  EXPECT_NEAR(lowest, kDipPoolFloorY + collide.currRadius, 1e-3f);
  EXPECT_NEAR(highest, c.movementHandler->airY(), 1e-3f);
  Hold(false);
}

TEST_F(DipCourse, AnObstacleCostsOncePerTouch) {
  const Template& course = MakeDipCourse(Course({14.0f}, {5.0f}));
  DipCandleControl& c = Load(course);
  DipCandleCollideHandler& collide = *c.ColiderHandler;
  c.barHandler->SetTarget(50.0f);
  Hold(true);
  for (int i = 0; i < 200 && collide.obstacleHits() == 0; ++i) Frames(1);
  ASSERT_EQ(collide.obstacleHits(), 1);
  const float zAtHit = CandleZ(c);
  Hold(false);
  Frames(4);  // still touching while it is knocked back
  EXPECT_EQ(collide.obstacleHits(), 1);
  EXPECT_EQ(c.barHandler->endValue, 40.0f);
  Frames(10);
  EXPECT_LT(CandleZ(c), zAtHit);
}

class DipPiecesInWorld : public WorldTest {};

TEST_F(DipPiecesInWorld, ObstacleAndCoinLatches) {
  DipCandleObstacle& obstacle = GameObject::Create("Obstacle").AddComponent<DipCandleObstacle>();
  EXPECT_TRUE(obstacle.Touch(true));
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(obstacle.Touch(true));
  EXPECT_FALSE(obstacle.Touch(false));
  EXPECT_TRUE(obstacle.Touch(true));

  DipCandleCoinsHandler& bank = GameObject::Create("Bank").AddComponent<DipCandleCoinsHandler>();
  DolphinCoin& coin = GameObject::Create("Coin").AddComponent<DolphinCoin>();
  coin.coinValue = 10;
  EXPECT_TRUE(coin.Collect(bank));
  EXPECT_FALSE(coin.Collect(bank));
  EXPECT_EQ(bank.coins, 10);
}

TEST_F(DipPiecesInWorld, AShellTemplateWithoutARadiusStillMakesAFiniteShell) {
  const Template flat("Flat Shell",
                      [](GameObject& root) { root.AddComponent<CapsuleCollider>().radius = 0.0f; });
  DipCandleColorLayer& pool = GameObject::Create("Pool").AddComponent<DipCandleColorLayer>();
  pool.Layer.LayerTemplate = &flat;
  GameObject* shell = pool.getLayer(0.3f);
  ASSERT_NE(shell, nullptr);
  const Vec3 s = shell->transform().localScale();
  EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.z));
  EXPECT_GT(s.x, 0.0f);
  EXPECT_TRUE(Logged(LogLevel::Warning, "no radius"));
}

}  // namespace
}  // namespace cw::test
