/*
 * Update moves the burner forward by moveSpeed each second, adds the drag since the last frame to
 * its x and starts a tilt when the finger goes down or up. needToRotate remembers which tilt comes
 * next, so each one starts once per press or release. Reaching finishLine clears play, which stops
 * the movement and keeps onFinishEvent to a single call.
 */
#include "candles/runner/runner_candle_movement_control.h"

#include <algorithm>
#include <cmath>

#include "platform/core/input.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/tween/tween.h"

namespace cw {

void RunnerCandleMovementControl::Start() {
  // At least 1 pixel, so the division holds. At 1080 pixels a drag over the full width moves 0.84
  // + 0.07 = 0.91 units, the whole lane range.
  const float width = static_cast<float>(std::max(1, Screen::width()));
  screenScale = std::abs(rightScreenPos - leftScreenPos) / width;
}

bool RunnerCandleMovementControl::playerFinished() const {
  return finishLine && transform().position().z >= finishLine->transform().position().z;
}

float RunnerCandleMovementControl::Steer(float x, float dx) const {
  return std::clamp(x + dx * screenScale, leftScreenPos, rightScreenPos);
}

void RunnerCandleMovementControl::Tilt(float degrees, bool lightWhenDone) {
  if (transform().childCount() == 0) return;
  Transform& torch = transform().GetChild(0);
  Tweens::Kill(torch);
  Ref<RunnerCandleMovementControl> self(this);
  DOLocalRotate(torch, Vec3(0.0f, 0.0f, degrees), rotationSpeed)
      .SetEase(Ease::Linear)
      .OnComplete([self, lightWhenDone] {
        if (self) self->lightIsOn = lightWhenDone;
      });
}

void RunnerCandleMovementControl::Update() {
  if (!play) return;
  Vec3 p = transform().position();
  p.z += moveSpeed * Time::deltaTime();
  const Vec3 pointer = Input::mousePosition();
  if (Input::GetMouseButtonDown(0)) prevMousePosition = pointer;
  if (Input::GetMouseButton(0)) {
    // Zero means no earlier position: a finger already down when the component is enabled starts
    // with a drag of 0.
    if (prevMousePosition == Vec3(0.0f)) prevMousePosition = pointer;
    p.x = Steer(p.x, pointer.x - prevMousePosition.x);
    if (needToRotate) Tilt(45.0f, true);
    needToRotate = false;
  } else if (!needToRotate) {
    Tilt(0.0f, false);
    needToRotate = true;
    prevMousePosition = Vec3(0.0f);
  }
  p.x = std::clamp(p.x, leftScreenPos, rightScreenPos);
  if (Input::GetMouseButton(0)) prevMousePosition = pointer;
  transform().SetPosition(p);
  if (playerFinished()) {
    play = false;
    Tilt(0.0f, false);
    onFinishEvent.Invoke();
  }
}

CW_REGISTER_COMPONENT(RunnerCandleMovementControl);

}  // namespace cw
