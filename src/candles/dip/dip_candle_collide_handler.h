#pragma once
// What the dipped candle touches on its course: pools give shells, pool walls lift it out,
// obstacles knock it back, coins are picked up.

#include <vector>

#include "platform/core/object.h"

namespace cw {

class DipCandleColorLayer;
class DipCandleMovementHandler;
class DipCandleObstacle;
class DolphinCoin;
class Collider;

class DipCandleCollideHandler : public Component {
  CW_COMPONENT(DipCandleCollideHandler)

 public:
  DipCandleCollideHandler() = default;
  DipCandleCollideHandler(const DipCandleCollideHandler&) = default;

  struct Result {
    bool touchedPool = false;
    GameObject* shell = nullptr;  // the new shell, when one was made this frame
  };

  float CollisionRadius = 0.3f;
  float LayerThickness = 0.05f;  // how much each shell adds to the radius (world units)
  Ref<GameObject> AirPos;
  float currRadius = 1.2f;
  float decreaseStarBarValue = -10.0f;
  float hitValue = 1.0f;
  float hitDuration = 0.5f;
  float cameraShakeForce = 1.2f;
  float cameraShakeTime = 0.35f;
  // How tall the candle is above its pivot (coins are picked up along it).
  float bodyHeight = 2.2f;
  // Shell heights: the first reaches this high, each next one `shellStep` lower.
  float shellBaseHeight = 1.5f;
  float shellStep = 0.09f;
  float shellMinHeight = 0.5f;

  // The course: gathered once when the course is set up.
  std::vector<Ref<DipCandleColorLayer>> pools;
  std::vector<Ref<Collider>> poolWalls;
  std::vector<Ref<DipCandleObstacle>> obstacles;
  std::vector<Ref<DolphinCoin>> coins;
  void GatherCourse(GameObject& course);

  // The frame's contacts. A pool wall first (it lifts the candle out and ends the scan), then
  // pools (the first one touched answers), then obstacles and coins.
  Result checkForCollision();
  // Pools the candle has left this frame after taking their shell (each reported once).
  DipCandleColorLayer* poolJustLeft();
  // The shell a pool makes for this candle now: the radius grows by one layer.
  float NextShellRadius() const { return currRadius + LayerThickness; }
  int shellCount() const noexcept { return shells_; }
  bool lifting() const noexcept { return lifting_; }
  int obstacleHits() const noexcept { return obstacleHits_; }

 protected:
  void Awake() override;

 private:
  void LiftOut();
  void HitObstacle(DipCandleObstacle& obstacle);
  void CollectCoins();
  DipCandleMovementHandler* Movement() const;

  Ref<DipCandleColorLayer> inside_;
  Ref<DipCandleColorLayer> left_;
  int shells_ = 0;
  int obstacleHits_ = 0;
  bool lifting_ = false;
};

}  // namespace cw
