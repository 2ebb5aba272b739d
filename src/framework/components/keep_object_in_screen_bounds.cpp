#include "framework/components/keep_object_in_screen_bounds.h"

#include "framework/input/input_manager.h"
#include "platform/render/camera.h"
#include "platform/core/input.h"

namespace cw {

Qel_Movement_Input_KeepObjectInScreenBounds&
Qel_Movement_Input_KeepObjectInScreenBounds::Instance() {
  static Qel_Movement_Input_KeepObjectInScreenBounds instance(
      Vec2(static_cast<float>(Input::screenWidth()), static_cast<float>(Input::screenHeight())));
  return instance;
}

bool Qel_Movement_Input_KeepObjectInScreenBounds::CheckIfTheObjectInScreenBounds(
    Vec3 worldPosition) const {
  Camera* camera = Qel_Input_InputManager::Instance().MainCam();
  if (camera == nullptr) return false;
  const Vec3 screen = camera->WorldToScreenPoint(worldPosition);
  return screen.x >= 0.0f && screen.x <= screenBounds.x && screen.y >= 0.0f &&
         screen.y <= screenBounds.y;
}

}  // namespace cw
