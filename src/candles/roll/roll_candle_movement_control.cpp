#include "candles/roll/roll_candle_movement_control.h"

#include <algorithm>
#include <cmath>

#include "platform/core/input.h"
#include "platform/core/time.h"
#include "platform/tween/tween.h"
#include "services/audio/vibration.h"

namespace cw {

void RollCandleMovementControl::Start() {
  if (GameObject* air = AirPos.get()) {
    Vec3 p = transform().position();
    p.y = air->transform().position().y;
    transform().SetPosition(p);
  }
}

void RollCandleMovementControl::TouchTheGround() {
  punch = true;
  punchIsComplete = false;
  ++touchDowns;
  Transform& t = transform();
  Tweens::Kill(t);
  Sequence squash = Tweens::NewSequence();
  squash.Append(DOScaleX(t, 1.2f, 0.05f));
  squash.Join(DOScaleY(t, 0.5f, 0.05f));
  squash.Append(DOScaleY(t, 1.0f, 0.05f));
  squash.Insert(0.1f, DOScaleX(t, 1.0f, 0.05f));
  Ref<RollCandleMovementControl> self(this);
  squash.OnComplete([self] {
    if (!self) return;
    self->isGrounded = true;
    self->punchIsComplete = true;
  });
  squash.SetTarget(t);
  Vibration::Instance().Rigid();
}

void RollCandleMovementControl::MoveCandle(float radius, float speed) {
  const float dt = Time::deltaTime();
  Vec3 p = transform().position();
  const float top = AirPos ? AirPos->transform().position().y : p.y;
  const float floor = Thickness + radius;
  const float vertical = speedUpAndDownFactor * speed * dt;
  if (Input::GetMouseButton(0)) {
    const float before = p.y;
    p.y = std::clamp(p.y - vertical, std::min(floor, top), top);
    if (std::abs(before - floor) < 0.05f + vertical && !punch) TouchTheGround();
  } else if (punchIsComplete) {
    if (isGrounded) Vibration::Instance().Light();
    isGrounded = false;
    punch = false;
    p.y = std::min(top, p.y + vertical);
  }
  p.z += acceleration * speed * dt;
  acceleration = std::min(maxAcceleration, acceleration + accelerationPerSecond * dt);
  transform().SetPosition(p);
}

CW_REGISTER_COMPONENT(RollCandleMovementControl);

}  // namespace cw
