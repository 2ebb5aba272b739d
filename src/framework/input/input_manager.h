#pragma once
// Turns the player's single pointer (the first touch, else the left mouse
// button) into Tap, Hold and Up, and measures how far it moved on a plane held
// in front of the camera.
//
// A touch that starts over a UI control belongs to the UI: nothing is raised
// for it until it ends (unless enableUIClick is set). Movement is measured in
// the camera's own coordinates, so x is screen-right and y is screen-up in
// world units at tapPlaneDistance.

#include <optional>

#include "framework/events/callback_list.h"
#include "framework/patterns/singleton_mono.h"
#include "platform/render/camera.h"
#include "platform/base/geometry.h"
#include "platform/core/input.h"
#include "platform/base/mathf.h"
#include "platform/core/ref.h"

namespace cw::qel::input {

class InputManager : public qel::patterns::SingletonMono<InputManager> {
  CW_COMPONENT(InputManager, "Qel_Input_InputManager")

 public:
  // Raised for the pointer going down, being held (every sample that moved, and every
  // frame of a held mouse button) and going up. Shared by every handler of every scene.
  static inline CallbackList<> Tap;
  static inline CallbackList<> Hold;
  static inline CallbackList<> Up;

  // Distance of the measuring plane in front of the camera.
  float tapPlaneDistance = 3.0f;
  // When false, a touch that starts over a UI control raises nothing until it ends.
  bool enableUIClick = false;

  // The camera used; without one set, the scene's main camera (looked up once and kept).
  Camera* MainCam();
  void SetMainCam(Camera* camera) { _mainCam = Ref<Camera>(camera); }

  // The ray from the camera through the pointer's screen position (a default ray
  // when there is no camera).
  Ray GetTouchRay();

  // The world point of the latest pointer sample, at depth 0 from the camera.
  Vec3 LastTouchWorldPosition() const { return _lastTouchWorldPosition; }
  // Plane movement since the previous sample, z 0.
  Vec3 TouchTouchDeltaMovement() const { return Vec3(_touchDeltaMovement, 0.0f); }
  // Plane movement since the touch went down, z 0.
  Vec3 TotalTouchTouchMovement() const { return Vec3(_totalTouchMovement, 0.0f); }

 protected:
  void Update() override;

 private:
  void HandleSample(int fingerId, Vec2 screenPosition, TouchPhase phase);
  void TouchDown(const Camera& camera, int fingerId, Vec2 screenPosition);
  void DoHold(const Camera& camera, Vec2 screenPosition);
  void TouchUp();
  void SetPlane(const Camera& camera);
  Vec3 GetRaycastToPlane(const Camera& camera, Vec2 screenPosition) const;
  static Vec2 PointerScreenPosition();

  Ref<Camera> _mainCam;
  Vec3 _lastTouchWorldPosition{0.0f};
  // The current touch began on UI, or no touch has begun yet.
  bool _isClickedUI = true;
  // The finger (-1: the mouse) of the touch being followed; empty between touches, so a
  // finger that becomes the first touch after the first one lifts is not taken for it.
  std::optional<int> _activeFinger;
  Plane _plane;
  Vec3 _touchPointInFrame{0.0f};
  Vec3 _touchPointInLastFrame{0.0f};
  Vec2 _touchDeltaMovement{0.0f};
  Vec2 _totalTouchMovement{0.0f};
};

}  // namespace cw::qel::input
