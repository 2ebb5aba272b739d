#pragma once
// The burner: it moves along the table by itself, follows the finger's sideways drag within
// the table's lanes, and tilts its nozzle down (flame on) while the finger is held.

#include "framework/events/callback_list.h"
#include "platform/core/object.h"

namespace cw {

class RunnerCandleMovementControl : public Component {
  CW_COMPONENT(RunnerCandleMovementControl)

 public:
  RunnerCandleMovementControl() = default;
  RunnerCandleMovementControl(const RunnerCandleMovementControl&) = default;

  bool needToRotate = true;
  float screenScale = 0.0f;  // world units per screen pixel
  bool play = true;
  Ref<GameObject> finishLine;
  bool lightIsOn = false;
  float moveSpeed = 1.2f;       // forward, units per second
  float rotationSpeed = 0.15f;  // seconds per tilt
  float rightScreenPos = 0.84f;
  float leftScreenPos = -0.07f;
  Vec3 prevMousePosition{0.0f};
  CallbackList<> onFinishEvent;

  // The burner is at or past the finish line.
  bool playerFinished() const;
  // x of a drag of `dx` pixels from `x`, clamped to the lanes.
  float Steer(float x, float dx) const;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Tilt(float degrees, bool lightWhenDone);
};

}  // namespace cw
