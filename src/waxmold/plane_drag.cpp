/*
 * Turns pointer movement into object movement along a plane. Begin fixes the plane and forgets the
 * last hit; each Drag then meets it with a fresh pointer ray and offsets the caller's position by
 * the difference between two hits. Begin must come first, because Drag returns nothing while
 * active_ is false.
 */
#include "waxmold/plane_drag.h"

#include "framework/components/keep_object_in_screen_bounds.h"
#include "platform/core/input.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_events.h"

namespace cw {

void PlaneDrag::Begin(Vec3 origin, const GameObject* planeNormal, float planeY) {
  hasOldHit_ = false;
  Vec3 n(0.0f, 1.0f, 0.0f);
  if (planeNormal != nullptr) {
    // An object with no usable mesh normal keeps this zero vector, so active_ ends up false.
    n = Vec3(0.0f);
    auto* filter = planeNormal->GetComponent<MeshFilter>();
    if (filter != nullptr && filter->sharedMesh() && !filter->sharedMesh()->normals().empty()) {
      const Vec3 d = planeNormal->transform().TransformDirection(filter->sharedMesh()->normals()[0]);
      if (glm::length(d) > 1e-5f) n = glm::normalize(d);
    }
  }
  normal_ = n;
  active_ = glm::length(n) > 0.0f;
  point_ = origin + n * planeY;
}

std::optional<Vec3> PlaneDrag::PointerOnPlane(Vec3 planePoint, Vec3 planeNormal) {
  Camera* cam = Camera::main();
  if (cam == nullptr) return std::nullopt;
  const Vec3 mouse = Input::mousePosition();
  const Ray ray = cam->ScreenPointToRay(Vec2(mouse.x, mouse.y));
  const Vec3 origin = ray.origin() + cam->transform().up() * 0.1f;
  const Vec3 dir = ray.direction();
  const float denom = glm::dot(planeNormal, dir);
  // A ray nearly parallel to the plane would mean dividing by almost zero.
  if (std::abs(denom) < 1e-6f) return std::nullopt;
  const float t = glm::dot(planePoint - origin, planeNormal) / denom;
  if (t < 0.0f) return std::nullopt;
  return origin + dir * t;
}

std::optional<Vec3> PlaneDrag::Drag(Vec3 current, float factor) {
  if (!active_) return std::nullopt;
  const std::optional<Vec3> hit = PointerOnPlane(point_, normal_);
  if (!hit) return std::nullopt;
  std::optional<Vec3> candidate;
  // The previous hit is remembered by a flag: a hit at the world origin is a real hit.
  if (hasOldHit_) candidate = current + (*hit - oldHit_) * factor;
  // Stored before the screen test, so a refused movement is not added to the next one.
  oldHit_ = *hit;
  hasOldHit_ = true;
  if (candidate &&
      !qel::movement::KeepObjectInScreenBounds::Instance().CheckIfTheObjectInScreenBounds(
          *candidate)) {
    return std::nullopt;
  }
  return candidate;
}

bool PlaneDrag::IsPointerOverUIObject() { return UiEventSystem::IsPointerOverGameObject(); }

}  // namespace cw
