/*
 * CandleControl calls MoveCandle from its LateUpdate, and three flags carry the contact state
 * between frames. Reaching the floor with the finger down starts a squash (punch), the end of the
 * squash marks the candle as grounded, and raising the finger clears both. punchIsComplete holds
 * back the lift until the squash has ended, so a quick tap still lands before it rises.
 */
#include "candles/roll/roll_candle_movement_control.h"

#include <algorithm>
#include <cmath>

#include "common/particle_hue.h"
#include "platform/core/input.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/fx/effects.h"
#include "platform/tween/tween.h"
#include "services/audio/vibration.h"

namespace cw {

namespace {
// How long a touch-down or lift-off puff lives before it is removed.
constexpr float kPuffSeconds = 1.5f;
}  // namespace

void RollCandleMovementControl::Start() {
  if (GameObject* air = AirPos.get()) {
    Vec3 p = transform().position();
    p.y = air->transform().position().y;
    transform().SetPosition(p);
  }
  SetColorEffect(ColorEffect);
}

void RollCandleMovementControl::SetColorEffect(Color color) {
  ColorEffect = color;
  if (ParticleSystem* dust = CandleRollEffect.get()) TakeHue(*dust, ColorEffect);
}

void RollCandleMovementControl::Puff() {
  if (CandleRollHitAndMoveUPEffect == nullptr) return;
  const Vec3 at = transform().position();
  GameObject& puff = CandleRollHitAndMoveUPEffect->Instantiate(Vec3(at.x, 0.005f, at.z),
                                                               Quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (auto* ps = puff.GetComponentInChildren<ParticleSystem>()) {
    TakeHue(*ps, ColorEffect);
    ps->Play();
  }
  Destroy(&puff, kPuffSeconds);
}

void RollCandleMovementControl::Landed() {
  isGrounded = true;
  punchIsComplete = true;
  Puff();
  if (ParticleSystem* dust = CandleRollEffect.get()) dust->Play();
}

void RollCandleMovementControl::LiftOff() {
  // MoveCandle calls this on each frame with the finger up, so the early return keeps the puff and
  // the buzz to one per lift.
  if (!isGrounded && !punch) return;
  if (ParticleSystem* dust = CandleRollEffect.get()) dust->Stop();
  if (isGrounded) {
    Puff();
    Vibration::Instance().Light();
    Vibration::Instance().StopCyclicVibration();
  }
  isGrounded = false;
  punch = false;
}

// punch stays set until LiftOff, so holding the finger down gives one squash per press rather than
// one per frame.
void RollCandleMovementControl::TouchTheGround() {
  punch = true;
  punchIsComplete = false;
  ++touchDowns;
  Transform& t = transform();
  Tweens::Kill(t);
  Sequence squash = Tweens::NewSequence();
  // The candle flattens by 0.05 s, regains its height by 0.10 s and its width by 0.15 s, which is
  // when Landed runs.
  squash.Append(DOScaleX(t, 1.2f, 0.05f));
  squash.Join(DOScaleY(t, 0.5f, 0.05f));
  squash.Append(DOScaleY(t, 1.0f, 0.05f));
  squash.Insert(0.1f, DOScaleX(t, 1.0f, 0.05f));
  // The callback holds a Ref and tests it, because the component may be gone by the time the
  // squash ends.
  Ref<RollCandleMovementControl> self(this);
  squash.OnComplete([self] {
    if (self) self->Landed();
  });
  squash.SetTarget(t);
  Vibration::Instance().Rigid();
  Vibration::Instance().PlayCyclicVibration(0.2f);
}

void RollCandleMovementControl::MoveCandle(float radius, float speed) {
  const float dt = Time::deltaTime();
  Vec3 p = transform().position();
  const float top = AirPos ? AirPos->transform().position().y : p.y;
  const float floor = Thickness + radius;
  const float vertical = speedUpAndDownFactor * speed * dt;
  if (Input::GetMouseButton(0)) {
    const float before = p.y;
    // Taking the smaller of floor and top keeps the lower bound from passing the upper one when
    // the candle has grown beyond the air height; std::clamp requires that order.
    p.y = std::clamp(p.y - vertical, std::min(floor, top), top);
    // The test uses the height before this step and allows for one step's travel. With floor 0.17
    // and a step of 0.33, contact starts once the candle was below 0.55, so a fast descent is
    // caught on the frame that reaches the floor.
    if (std::abs(before - floor) < 0.05f + vertical && !punch) TouchTheGround();
  } else if (punchIsComplete) {
    LiftOff();
    p.y = std::min(top, p.y + vertical);
  }
  p.z += acceleration * speed * dt;
  // Raised after the move, so this frame still used the old value. From 1.0 at 0.15 per second,
  // the cap of 2.0 is reached after about 6.7 s.
  acceleration = std::min(maxAcceleration, acceleration + accelerationPerSecond * dt);
  transform().SetPosition(p);
  // The dust stays where the candle meets the floor.
  if (ParticleSystem* dust = CandleRollEffect.get(); dust != nullptr && isGrounded) {
    dust->transform().SetPosition(p - Vec3(0.0f, radius, 0.0f));
  }
}

CW_REGISTER_COMPONENT(RollCandleMovementControl);

}  // namespace cw
