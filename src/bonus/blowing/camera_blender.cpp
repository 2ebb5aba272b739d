/*
 * Flies one dedicated camera from the main camera's pose to that of a named camera, then cuts to
 * the named one. Blend checks that both exist, stops an earlier flight and starts Fly. Fly first
 * copies the current view to the flying camera, so making it the active one at a cut shows no
 * jump. The last cut is a delayed call of its own, separate from the loop that moves the camera.
 */
#include "bonus/blowing/camera_blender.h"

#include <algorithm>

#include "framework/camera/camera_controller.h"
#include "framework/camera/camera_manager.h"
#include "platform/base/log.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"

namespace cw {

void CameraBlender::Blend(const std::string& targetCode, float blendDuration, bool lookAt) {
  auto& cameras = qel::camera::CameraManager::Instance();
  auto* flyer = blendCamera ? blendCamera->GetComponent<qel::camera::CameraController>() : nullptr;
  if (!cameras.HasCamera(targetCode) || flyer == nullptr) {
    Debug::LogWarning("CameraBlender: no camera '" + targetCode + "' or no flying camera", this);
    // Without a flying camera the camera system's own blend still leads to the target.
    if (cameras.HasCamera(targetCode)) cameras.ChangeCamera(targetCode, blendDuration);
    return;
  }
  _targetCode = targetCode;
  _targetPosition = Ref<GameObject>(cameras.GetCamera(targetCode).gameObject());
  // Two flights would move the same camera in turn, so the earlier one is stopped first.
  StopRoutine(flight_);
  flight_ = StartRoutine(Fly(std::max(blendDuration, 0.0f), lookAt));
}

Routine CameraBlender::Fly(float duration, bool lookAt) {
  flying_ = true;
  auto& cameras = qel::camera::CameraManager::Instance();
  Transform& flyer = blendCamera->transform();
  // From what the player sees now.
  if (Camera* main = Camera::main()) {
    flyer.SetPosition(main->transform().position());
    flyer.SetRotation(main->transform().rotation());
  }
  const Vec3 startPosition = flyer.position();
  const Quat startRotation = flyer.rotation();
  cameras.ChangeCamera(blendCamera->GetComponent<qel::camera::CameraController>()->Code(), 0.0f);
  // A copy, because a later Blend overwrites _targetCode while this flight's delayed call still
  // needs its own name.
  const std::string target = _targetCode;
  Tweens::DelayedCall(duration, [target] {
    qel::camera::CameraManager::Instance().ChangeCamera(target, 0.0f);
  }).SetTarget(*this);
  const Vec3 middle = middlePosition ? middlePosition->transform().position() : startPosition;
  const Vec3 lookPoint = lookAtPosition ? lookAtPosition->transform().position() : middle;
  const Quat look = LookRotation(lookPoint - middle);
  float t = 0.0f;
  // A duration of 0 skips the loop, so the division by it below is never reached.
  while (t < duration && _targetPosition) {
    const float a = std::clamp(animationCurve.Evaluate(t / duration), 0.0f, 1.0f);
    // Read anew each frame, so the path bends towards a target that is itself moving.
    const Transform& to = _targetPosition->transform();
    // A quadratic Bezier curve: at a = 0.5 the start and the target weigh 0.25 each and the middle
    // 0.5, so the camera is drawn towards the middle point without having to touch it.
    const Vec3 p =
        glm::mix(glm::mix(startPosition, middle, a), glm::mix(middle, to.position(), a), a);
    flyer.SetPosition(p);
    if (lookAt) {
      flyer.LookAt(lookPoint);
    } else {
      // The same nesting for rotations, with the view from the middle to the look point as the
      // control.
      flyer.SetRotation(
          glm::slerp(glm::slerp(startRotation, look, a), glm::slerp(look, to.rotation(), a), a));
    }
    t += Time::deltaTime();
    co_await Wait::Frames(1);
  }
  flying_ = false;
}

CW_REGISTER_COMPONENT(CameraBlender);

}  // namespace cw
