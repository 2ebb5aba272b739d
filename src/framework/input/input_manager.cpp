/*
 * Reduces touch and mouse to one stream of samples, each passed through HandleSample to TouchDown,
 * DoHold or TouchUp. The active finger decides which samples belong to the current press, and the
 * UI flag set on press silences the rest of it. Movement is updated before Hold is raised, so
 * handlers read current values.
 */
#include "framework/input/input_manager.h"

#include "platform/ui/ui_events.h"

namespace cw::qel::input {

CW_REGISTER_COMPONENT(InputManager);

Camera* InputManager::MainCam() {
  if (!_mainCam) _mainCam = Ref<Camera>(Camera::main());
  return _mainCam.get();
}

Ray InputManager::GetTouchRay() {
  Camera* camera = MainCam();
  if (camera == nullptr) return Ray();
  return camera->ScreenPointToRay(PointerScreenPosition());
}

Vec2 InputManager::PointerScreenPosition() {
  if (Input::touchCount() > 0) return Input::GetTouch(0).position;
  const Vec3 mouse = Input::mousePosition();
  return Vec2(mouse.x, mouse.y);
}

void InputManager::Update() {
  if (Input::touchCount() > 0) {
    const Touch touch = Input::GetTouch(0);
    HandleSample(touch.fingerId, touch.position, touch.phase);
    // While a touch exists the mouse is not read, so one frame cannot feed both into the same
    // press.
    return;
  }
  const Vec3 mouse = Input::mousePosition();
  const Vec2 position(mouse.x, mouse.y);
  // The press frame handles Began and then Moved.
  if (Input::GetMouseButtonDown(0)) HandleSample(-1, position, TouchPhase::Began);
  if (Input::GetMouseButton(0)) HandleSample(-1, position, TouchPhase::Moved);
  if (Input::GetMouseButtonUp(0)) HandleSample(-1, position, TouchPhase::Ended);
}

void InputManager::HandleSample(int fingerId, Vec2 screenPosition, TouchPhase phase) {
  Camera* camera = MainCam();
  if (camera == nullptr) return;
  // Updated ahead of the phase checks, so it also follows presses that belong to the UI.
  _lastTouchWorldPosition = camera->ScreenToWorldPoint(Vec3(screenPosition, 0.0f));
  switch (phase) {
    case TouchPhase::Began:
      TouchDown(*camera, fingerId, screenPosition);
      break;
    case TouchPhase::Moved:
      // If finger 0 lifts and finger 1 becomes the first touch, its moves are ignored, because no
      // finger is active until a new Began.
      if (_activeFinger == fingerId) DoHold(*camera, screenPosition);
      break;
    case TouchPhase::Ended:
      if (_activeFinger == fingerId) {
        _activeFinger.reset();
        TouchUp();
      }
      break;
    case TouchPhase::Stationary:
    case TouchPhase::Canceled:
      break;
  }
}

void InputManager::TouchDown(const Camera& camera, int fingerId, Vec2 screenPosition) {
  _activeFinger = fingerId;
  SetPlane(camera);
  _touchPointInFrame = GetRaycastToPlane(camera, screenPosition);
  // Both points start equal, so the first hold measures from the press position and does not jump
  // from the previous press.
  _touchPointInLastFrame = _touchPointInFrame;
  if (!enableUIClick && UiEventSystem::IsPointerOverGameObject(fingerId)) {
    _isClickedUI = true;
    return;
  }
  _isClickedUI = false;
  Tap.Invoke();
}

void InputManager::DoHold(const Camera& camera, Vec2 screenPosition) {
  if (_isClickedUI) return;
  // The plane is rebuilt for each sample because the camera may have moved since the last one.
  SetPlane(camera);
  _touchPointInFrame = GetRaycastToPlane(camera, screenPosition);
  const Vec3 delta = _touchPointInFrame - _touchPointInLastFrame;
  _touchDeltaMovement = Vec2(delta.x, delta.y);
  // Sums signed steps, so moves of 0.2 and then -0.05 on x give 0.15, the net offset and not the
  // path length.
  _totalTouchMovement += _touchDeltaMovement;
  _touchPointInLastFrame = _touchPointInFrame;
  Hold.Invoke();
}

void InputManager::TouchUp() {
  if (_isClickedUI) return;
  // Raised before the totals are zeroed, so Up handlers can still read the whole drag.
  Up.Invoke();
  _totalTouchMovement = Vec2(0.0f);
  _touchDeltaMovement = Vec2(0.0f);
}

void InputManager::SetPlane(const Camera& camera) {
  const Transform& t = camera.transform();
  // The plane faces the camera: at the origin looking along +z with distance 3, it lies at z = 3
  // with its normal along -z.
  _plane = Plane(-t.forward(), t.position() + t.forward() * tapPlaneDistance);
}

Vec3 InputManager::GetRaycastToPlane(const Camera& camera, Vec2 screenPosition) const {
  const Ray ray = camera.ScreenPointToRay(screenPosition);
  float enter = 0.0f;
  // A plane behind the ray's origin still reports the distance to the crossing.
  _plane.Raycast(ray, enter);
  // Converted to the camera's own space, so a camera that moves or turns under a still pointer
  // adds no movement.
  return camera.transform().InverseTransformPoint(ray.GetPoint(enter));
}

}  // namespace cw::qel::input
