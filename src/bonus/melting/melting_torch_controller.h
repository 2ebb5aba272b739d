#pragma once
// The gas torch of the melting game. While the finger is down the flame burns;
// dragging raises and lowers the torch and swings it sideways, measured on a
// plane through `planeTransform` (its up axis is the plane's normal).

#include <optional>
#include <vector>

#include "framework/input/input_handler.h"
#include "platform/base/geometry.h"
#include "platform/base/mathf.h"
#include "platform/core/ref.h"

namespace cw {

class Melting_TorchController : public qel::input::InputHandler {
  CW_COMPONENT(Melting_TorchController)

 public:
  Melting_TorchController() = default;
  Melting_TorchController(const Melting_TorchController&) = default;

  Ref<GameObject> planeTransform;
  Ref<GameObject> rotateTransform;
  float movementToRotationRatio = 2.0f;  // degrees of swing per unit of sideways drag
  float smoothTime = 0.001f;
  float rotationClamp = 20.0f;
  Vec2 clampYMovement{0.63f, 3.05f};  // allowed local height of the torch
  std::vector<Ref<GameObject>> objectsToOpen;
  bool canTap = true;

  void OnTap() override;
  void OnTapHold() override;
  void OnTapUp() override;
  void StopTorch();
  std::optional<Vec3> GetTouchRayIntersection() const;
  std::optional<Vec3> GetPlaneIntersection(const Ray& ray) const;
  Plane GetPlane() const;
  void SetCurrentDelta();
  void MakeMovement();
  // The yaw rule: a yaw up to 180 is kept at most `to`, one above at least 360 + `from`.
  static float ClampAngle(float angle, float from, float to);

  bool clicked() const noexcept { return _clicked; }

 private:
  void Release();

  Vec3 _lastIntersection{0.0f};
  Vec3 _currentIntersection{0.0f};
  Vec3 _currentDelta{0.0f};
  Vec3 _smoothedDelta{0.0f};
  Vec3 _velocity{0.0f};
  bool _clicked = false;
};

}  // namespace cw
