#pragma once
// The drag that the bottle, the wick, the lighter and the decoration shaker share: on press a
// plane is set up through the object (world up, or the first mesh normal of a plane object);
// while held, the pointer ray from the main camera (raised by a tenth of the camera's up
// vector) meets the plane and the object follows the hit's movement, never jumping to the
// finger. A candidate position is taken only while it is on screen.

#include <optional>

#include "platform/base/mathf.h"
#include "platform/core/object.h"

namespace cw {

class PlaneDrag {
 public:
  // Builds the plane through `origin` + normal * planeY. A zero normal (a plane object whose
  // normal has no length) leaves the drag off until the next Begin.
  void Begin(Vec3 origin, const GameObject* planeNormal, float planeY);
  void End() { active_ = false; }
  bool active() const noexcept { return active_; }
  // One held frame: the new position for an object now at `current` (moved by `factor` times
  // the pointer's movement on the plane), or nothing (first frame, no hit, off screen).
  std::optional<Vec3> Drag(Vec3 current, float factor = 1.0f);
  Vec3 normal() const noexcept { return normal_; }

  // The pointer ray's hit on a plane, if it meets it in front of the camera.
  static std::optional<Vec3> PointerOnPlane(Vec3 planePoint, Vec3 planeNormal);
  // Whether the pointer is over a UI control.
  static bool IsPointerOverUIObject();

 private:
  Vec3 point_{0.0f};
  Vec3 normal_{0.0f, 1.0f, 0.0f};
  Vec3 oldHit_{0.0f};
  bool hasOldHit_ = false;
  bool active_ = false;
};

}  // namespace cw
