#pragma once
// The roll candle's carrier: it moves forward by itself, a little faster every second, and
// while the finger is down presses the candle to the floor (a squash on touch-down, a puff of
// wax dust and a buzz while it rolls on the floor); the candle lifts again when the finger
// comes up.

#include "platform/core/object.h"

namespace cw {

class ParticleSystem;
class Template;

class RollCandleMovementControl : public Component {
  CW_COMPONENT(RollCandleMovementControl)

 public:
  RollCandleMovementControl() = default;
  RollCandleMovementControl(const RollCandleMovementControl&) = default;

  Ref<GameObject> AirPos;
  // Dust under the candle while it rolls on the floor, and the puff made where it touches
  // down and lifts off; both in the hue of the sheet being rolled.
  Ref<ParticleSystem> CandleRollEffect;
  const Template* CandleRollHitAndMoveUPEffect = nullptr;
  float speedUpAndDownFactor = 10.0f;
  Color ColorEffect = Color::white();
  float acceleration = 1.0f;
  // Growth of the acceleration per second (0.005 a frame at 30 frames a second), up to a cap.
  float accelerationPerSecond = 0.15f;
  float maxAcceleration = 2.0f;
  bool isGrounded = false;
  bool punch = false;
  bool punchIsComplete = true;
  float Thickness = 0.01f;
  int touchDowns = 0;

  // The hue of the sheet being rolled: the dust takes it at once, the next puffs too.
  void SetColorEffect(Color color);
  // One frame of movement for a candle of `radius` at `speed`.
  void MoveCandle(float radius, float speed);

 protected:
  void Start() override;

 private:
  void TouchTheGround();
  void Landed();
  void LiftOff();
  void Puff();
};

}  // namespace cw
