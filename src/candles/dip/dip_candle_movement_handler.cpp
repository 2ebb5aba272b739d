/*
 * Moves the hanging candle each frame: forward at a steady rate, down while the pointer is held,
 * up otherwise. LowerBound casts a ray to find how deep it may sink, and MoveCandle uses the
 * object hit to notice a pool. dippedInPool and pool carry the dip from the frame it touches
 * bottom to the frame it rises out, when the splash plays in that pool's colour.
 */
#include "candles/dip/dip_candle_movement_handler.h"

#include <algorithm>
#include <cmath>

#include "candles/dip/dip_candle_color_layer.h"
#include "candles/dip/dip_candle_particle_handler.h"
#include "platform/core/input.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"
#include "services/audio/audio_manager.h"
#include "services/audio/vibration.h"

namespace cw {

void DipCandleMovementHandler::Start() {
  if (GameObject* air = AirPos.get()) {
    Vec3 p = transform().position();
    p.y = air->transform().position().y;
    transform().SetPosition(p);
  }
}

float DipCandleMovementHandler::airY() const {
  return AirPos ? AirPos->transform().position().y : transform().position().y;
}

// Starts from PoolFloor, or height 0 without one, and switches to the object's own height when the
// ray hits something tagged "ground". The radius is added so the candle rests on its side: a floor
// at -1 and a radius of 0.3 give -0.7.
float DipCandleMovementHandler::LowerBound(float radius, GameObject** hitObject) const {
  const float floorY = PoolFloor ? PoolFloor->transform().position().y : 0.0f;
  float lower = floorY + radius;
  RaycastHit hit;
  if (Physics::Raycast(transform().position(), Vec3(0, -1, 0), hit, kInfinity, kRayMask)) {
    Transform* t = hit.transform();
    GameObject* object = t != nullptr ? &t->gameObject() : nullptr;
    if (hitObject != nullptr) *hitObject = object;
    if (object != nullptr && object->CompareTag("ground")) {
      lower = object->transform().position().y + radius;
    }
  } else if (hitObject != nullptr) {
    *hitObject = nullptr;
  }
  return lower;
}

void DipCandleMovementHandler::MoveCandle(float radius, float forwardSpeed) {
  const float dt = Time::deltaTime();
  Vec3 p = transform().position();
  p.z += dt * forwardSpeed;
  // At the default speed 2 and factor 1.6, a frame of 0.02 s moves the candle 0.064 up or down.
  const float vertical = verticalMovementTime * forwardSpeed * dt;
  const float top = airY();
  if (Input::GetMouseButton(0) && !holdUp) {
    GameObject* hit = nullptr;
    // Capped at top because std::clamp needs its low bound not to exceed its high one.
    const float lower = std::min(LowerBound(radius, &hit), top);
    const float y = std::clamp(p.y - vertical, lower, top);
    // Touching bottom is what counts as a dip here; the small margin absorbs rounding.
    if (hit != nullptr && hit->CompareTag("pool") && y <= lower + 1e-4f) {
      // Resting on the bottom of the pool.
      if (!dippedInPool) {
        dippedInPool = true;
        pool = Ref<GameObject>(*hit);
        if (DipCandleParticleHandler* fx = particleHandler.get()) fx->Stop();
      }
    }
    p.y = y;
  } else {
    p.y = std::min(top, std::max(p.y, p.y + vertical));
    // The dip ends once the candle is above world height 0. Clearing the flag first gives one
    // vibration and one splash per dip.
    if (p.y > 0.0f && dippedInPool) {
      dippedInPool = false;
      Vibration::Instance().Light();
      qel::audio::Manager::Instance().PlaySound(qel::audio::Manager::Sound::Splash);
      GameObject* dipped = pool.get();
      auto* layer = dipped != nullptr ? dipped->GetComponent<DipCandleColorLayer>() : nullptr;
      if (DipCandleParticleHandler* fx = particleHandler.get(); fx != nullptr && layer != nullptr) {
        fx->Splash(layer->Layer.color, 3.0f);
      }
    }
  }
  transform().SetPosition(p);
}

CW_REGISTER_COMPONENT(DipCandleMovementHandler);

}  // namespace cw
