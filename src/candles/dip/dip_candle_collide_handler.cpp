/*
 * Tests the candle against the gathered course and applies what each contact does. GatherCourse
 * must fill the lists first; after that each checkForCollision goes through walls, pools,
 * obstacles and coins, and an early contact ends the scan. Shells enlarge currRadius, which feeds
 * the next shell's size and the reach for coins. Leaving a pool is remembered until poolJustLeft
 * fetches it.
 */
#include "candles/dip/dip_candle_collide_handler.h"

#include <algorithm>

#include "candles/dip/camera_shake.h"
#include "candles/dip/dip_candle_coins_handler.h"
#include "candles/dip/dip_candle_color_layer.h"
#include "candles/dip/dip_candle_movement_handler.h"
#include "candles/dip/dip_candle_obstacle.h"
#include "candles/dip/dip_candle_prog_bar_handler.h"
#include "candles/dip/dolphin_coin.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"
#include "services/audio/vibration.h"

namespace cw {

void DipCandleCollideHandler::Awake() {
  // Half the renderer's depth replaces the default radius; without a renderer the default stays.
  if (auto* r = GetComponentInChildren<MeshRenderer>()) currRadius = r->bounds().size().z * 0.5f;
}

DipCandleMovementHandler* DipCandleCollideHandler::Movement() const {
  return GetComponent<DipCandleMovementHandler>();
}

void DipCandleCollideHandler::GatherCourse(GameObject& course) {
  // Clearing first means that a second gathering replaces the course instead of listing things
  // twice.
  pools.clear();
  poolWalls.clear();
  obstacles.clear();
  coins.clear();
  for (auto* p : course.GetComponentsInChildren<DipCandleColorLayer>(true)) pools.emplace_back(p);
  for (auto* o : course.GetComponentsInChildren<DipCandleObstacle>(true)) obstacles.emplace_back(o);
  for (auto* c : course.GetComponentsInChildren<DolphinCoin>(true)) coins.emplace_back(c);
  for (auto* c : course.GetComponentsInChildren<Collider>(true)) {
    if (c->gameObject().CompareTag("poolWall")) poolWalls.emplace_back(c);
  }
}

DipCandleCollideHandler::Result DipCandleCollideHandler::checkForCollision() {
  Result result;
  const Vec3 at = transform().position();
  // A pool's far wall stands inside its box: it is looked at first, or a candle held down
  // would plough through it.
  for (const Ref<Collider>& wall : poolWalls) {
    Collider* c = wall.get();
    if (c != nullptr && c->isActiveAndEnabled() && c->OverlapsSphere(at, CollisionRadius)) {
      // Returning here leaves the inside and left records as they were, so the exit from the pool
      // is noticed by a later scan that touches no wall.
      LiftOut();
      return result;
    }
  }
  DipCandleColorLayer* insideNow = nullptr;
  for (const Ref<DipCandleColorLayer>& ref : pools) {
    DipCandleColorLayer* pool = ref.get();
    BoxCollider* box = pool != nullptr ? pool->box() : nullptr;
    if (box == nullptr || !box->isActiveAndEnabled() || !box->OverlapsSphere(at, CollisionRadius))
      continue;
    insideNow = pool;
    result.touchedPool = true;
    // The height uses the count before this shell: with the defaults the third one gets 1.5 - 2 *
    // 0.09 = 1.32, and from the thirteenth on the minimum of 0.5 applies.
    if (!pool->alreadyAdded) {
      // Each shell stops a little lower than the one before, so the colours show as bands.
      pool->shellHeight = std::max(shellMinHeight, shellBaseHeight - shellStep * shells_);
      GameObject* shell = pool->getLayer(NextShellRadius());
      // Marked even when no shell comes back, so a pool is asked only once.
      pool->alreadyAdded = true;
      if (shell != nullptr) {
        shell->transform().SetParent(&transform(), false);
        // The offset uses the old radius, so it must come before the update below. From 1.2 with a
        // layer of 0.05, the shell is made for 1.25 and hung at -1.2, and then the radius becomes
        // 1.25.
        shell->transform().SetLocalPosition(Vec3(0.0f, -currRadius, 0.0f));
        currRadius = NextShellRadius();
        ++shells_;
        result.shell = shell;
      }
    }
    break;
  }
  // A pool counts as left once the candle is out of it; only a pool that gave a shell.
  DipCandleColorLayer* before = inside_.get();
  // Moving straight into another pool also counts as leaving the first.
  if (before != nullptr && before != insideNow && before->playerEnteredThePool) left_ = inside_;
  inside_ = Ref<DipCandleColorLayer>(insideNow);
  // Inside a pool, obstacles and coins are not looked at.
  if (result.touchedPool) return result;

  for (const Ref<DipCandleObstacle>& ref : obstacles) {
    DipCandleObstacle* obstacle = ref.get();
    Collider* c = obstacle != nullptr ? obstacle->collider() : nullptr;
    if (c == nullptr) continue;
    const bool touching = c->isActiveAndEnabled() && c->OverlapsSphere(at, CollisionRadius);
    // Touch is told about frames without contact too; only a true answer counts as a hit.
    if (obstacle->Touch(touching)) HitObstacle(*obstacle);
  }
  CollectCoins();
  return result;
}

// Reading clears the record, so a second call returns null until another pool is left.
DipCandleColorLayer* DipCandleCollideHandler::poolJustLeft() {
  DipCandleColorLayer* pool = left_.get();
  left_.reset();
  return pool;
}

void DipCandleCollideHandler::LiftOut() {
  // One lift at a time: a candle still touching the wall does not start it again.
  if (lifting_) return;
  lifting_ = true;
  DipCandleMovementHandler* move = Movement();
  // holdUp stays set for the whole lift and is released in the completion callback together with
  // lifting_.
  if (move != nullptr) move->holdUp = true;
  // The height comes from AirPos, else from the movement handler; with neither, the candle stays
  // at its present height.
  const float top = AirPos ? AirPos->transform().position().y
                           : (move != nullptr ? move->airY() : transform().position().y);
  Ref<DipCandleCollideHandler> self(this);
  DOMoveY(transform(), top, 0.2f).OnComplete([self] {
    if (!self) return;
    self->lifting_ = false;
    if (DipCandleMovementHandler* m = self->Movement()) m->holdUp = false;
  });
}

void DipCandleCollideHandler::HitObstacle(DipCandleObstacle& obstacle) {
  ++obstacleHits_;
  if (DipCandleProgBarHandler* bar = DipCandleProgBarHandler::Instance()) {
    // The sign is forced, so a value of 10 or -10 takes 10 off the bar.
    bar->addPrecent(-std::abs(obstacle.decreaseStarBarValue));
  }
  // The knock-back target is fixed at the moment of the hit: from z 20 with hitValue 1 the candle
  // goes to 19.
  const float back = transform().position().z - obstacle.hitValue;
  DOMoveZ(transform(), back, obstacle.hitDuration).SetEase(Ease::OutQuad);
  if (CameraShake* shake = CameraShake::Instance())
    shake->shakeCamera(cameraShakeForce, cameraShakeTime);
  Vibration::Instance().Light();
}

void DipCandleCollideHandler::CollectCoins() {
  DipCandleCoinsHandler* bank = DipCandleCoinsHandler::Instance();
  if (bank == nullptr) return;
  const Vec3 at = transform().position();
  // Coins use a box along the body instead of CollisionRadius. With the pivot at y 3, radius 1.2
  // and height 2.2, it spans 1.8 to 5.2, widened by the coin's radius at both ends.
  const float bottom = at.y - currRadius;
  const float top = at.y + bodyHeight;
  for (const Ref<DolphinCoin>& ref : coins) {
    DolphinCoin* coin = ref.get();
    // A collected coin stays in the list, so it is skipped here and cannot pay twice.
    if (coin == nullptr || coin->collected()) continue;
    const Vec3 c = coin->transform().position();
    const float reach = currRadius + coin->radius;
    if (std::abs(c.z - at.z) < reach && std::abs(c.x - at.x) < reach &&
        c.y > bottom - coin->radius && c.y < top + coin->radius) {
      coin->Collect(*bank);
    }
  }
}

CW_REGISTER_COMPONENT(DipCandleCollideHandler);

}  // namespace cw
