#include "framework/components/keep_object_in_screen_bounds.h"

#include "framework/input/input_manager.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/core/input.h"

namespace cw::qel::movement {

KeepObjectInScreenBounds& KeepObjectInScreenBounds::Instance() {
  static KeepObjectInScreenBounds instance(
      Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
  return instance;
}

bool KeepObjectInScreenBounds::CheckIfTheObjectInScreenBounds(Vec3 worldPosition) const {
  Camera* camera = qel::input::InputManager::Instance().MainCam();
  if (camera == nullptr) return false;
  // A point behind the camera projects mirrored onto the screen: it is never on screen.
  const Vec3 local = camera->transform().InverseTransformPoint(worldPosition);
  if (!camera->orthographic && local.z <= 0.0f) return false;
  // The window can change size after the first use: read the current size.
  const float width = static_cast<float>(Screen::width());
  const float height = static_cast<float>(Screen::height());
  const Vec3 screen = camera->WorldToScreenPoint(worldPosition);
  return screen.x >= 0.0f && screen.x <= width && screen.y >= 0.0f && screen.y <= height;
}

}  // namespace cw::qel::movement
