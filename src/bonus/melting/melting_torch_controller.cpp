/*
 * Turns a finger drag into torch height and sideways swing. OnTap lights the flame and records
 * where the touch ray meets the plane; each hold takes the difference from the previous hit,
 * smooths it and applies it. Release ends the drag and its effects, and _clicked ties the three
 * phases together.
 */
#include "bonus/melting/melting_torch_controller.h"

#include <algorithm>
#include <cmath>

#include "framework/input/input_manager.h"
#include "platform/core/time.h"
#include "services/audio/audio_manager.h"
#include "services/audio/vibration.h"

namespace cw {
namespace {
void SetOpen(const std::vector<Ref<GameObject>>& objects, bool open) {
  for (const Ref<GameObject>& object : objects) {
    if (object) object->SetActive(open);
  }
}
}  // namespace

Plane Melting_TorchController::GetPlane() const {
  const Transform& t = planeTransform ? planeTransform->transform() : transform();
  return Plane(t.up(), t.position());
}

std::optional<Vec3> Melting_TorchController::GetPlaneIntersection(const Ray& ray) const {
  float enter = 0.0f;
  if (!GetPlane().Raycast(ray, enter)) return std::nullopt;
  return ray.GetPoint(enter);
}

std::optional<Vec3> Melting_TorchController::GetTouchRayIntersection() const {
  return GetPlaneIntersection(qel::input::InputManager::Instance().GetTouchRay());
}

void Melting_TorchController::OnTap() {
  if (!canTap) return;
  _clicked = true;
  // The drag is measured from where the finger went down: the torch never jumps.
  const Vec3 hit = GetTouchRayIntersection().value_or(_currentIntersection);
  _lastIntersection = _currentIntersection = hit;
  _currentDelta = Vec3(0.0f);
  SetOpen(objectsToOpen, true);
  qel::audio::Manager::Instance().PlaySoundLoop(qel::audio::Manager::Sound::LighterGasOn, true);
  Vibration::Instance().PlayCyclicVibration(0.15f);
}

void Melting_TorchController::OnTapHold() {
  // A press made while canTap was off never set _clicked, so holding it does nothing.
  if (!_clicked) return;
  SetCurrentDelta();
  MakeMovement();
}

void Melting_TorchController::SetCurrentDelta() {
  // When the ray misses the plane the old hit stays, which makes the delta zero and leaves no jump
  // for later.
  if (auto hit = GetTouchRayIntersection()) _currentIntersection = *hit;
  _currentDelta = _currentIntersection - _lastIntersection;
  _lastIntersection = _currentIntersection;
}

void Melting_TorchController::MakeMovement() {
  // The floor on the time step keeps the smoothing from dividing by zero on a frame without
  // elapsed time.
  _smoothedDelta = SmoothDamp(_smoothedDelta, _currentDelta, _velocity, smoothTime,
                              std::max(Time::deltaTime(), 1e-4f));
  Vec3 local = transform().localPosition();
  local.y = std::clamp(local.y + _smoothedDelta.y, clampYMovement.x, clampYMovement.y);
  transform().SetLocalPosition(local);
  if (!rotateTransform) return;
  Vec3 euler = rotateTransform->transform().localEulerAngles();
  // Yaw is brought into 0..360 before the clamp, as ClampAngle tells left from right by the 180
  // mark. With a clamp of 20, a yaw of 30 becomes 20 and 330 becomes 340, which is -20.
  float yaw = std::fmod(euler.y, 360.0f);
  if (yaw < 0.0f) yaw += 360.0f;
  yaw += _smoothedDelta.x * movementToRotationRatio;
  if (yaw < 0.0f) yaw += 360.0f;
  euler.y = ClampAngle(yaw, -rotationClamp, rotationClamp);
  rotateTransform->transform().SetLocalEulerAngles(euler);
}

float Melting_TorchController::ClampAngle(float angle, float from, float to) {
  if (angle > 180.0f) return std::max(angle, 360.0f + from);
  return std::min(angle, to);
}

void Melting_TorchController::OnTapUp() {
  if (!_clicked) return;
  Release();
}

void Melting_TorchController::Release() {
  _clicked = false;
  // Cleared so that the next drag does not start with leftover motion.
  _smoothedDelta = _velocity = _currentDelta = Vec3(0.0f);
  SetOpen(objectsToOpen, false);
  qel::audio::Manager::Instance().PlaySoundLoop(qel::audio::Manager::Sound::LighterGasOn, false);
  Vibration::Instance().StopCyclicVibration();
}

// Unlike OnTapUp this does not ask for an active press, so sound, vibration and flame objects are
// switched off in either case.
void Melting_TorchController::StopTorch() {
  Release();
}

CW_REGISTER_COMPONENT(Melting_TorchController);

}  // namespace cw
