/*
 * Copies the target's world z, capped at stopZ, while x and y stay as they were placed.
 */
#include "common/course_camera_rail.h"

#include <algorithm>

namespace cw {

void CourseCameraRail::LateUpdate() {
  GameObject* t = target.get();
  if (t == nullptr) return;
  Vec3 p = transform().position();
  p.z = std::min(t->transform().position().z, stopZ);
  transform().SetPosition(p);
}

CW_REGISTER_COMPONENT(CourseCameraRail);

}  // namespace cw
