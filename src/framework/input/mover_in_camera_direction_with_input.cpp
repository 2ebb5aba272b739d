/*
 * Drags the object parallel to the camera's view plane: a hold reads the pointer delta from the
 * input manager, and the camera's transform supplies the axes. A disabled component or an absent
 * main camera leaves the object where it is.
 */
#include "framework/input/mover_in_camera_direction_with_input.h"

#include "framework/input/input_manager.h"

namespace cw::qel::movement {

CW_REGISTER_COMPONENT(MoverInCameraDirectionWithInput);

void MoverInCameraDirectionWithInput::OnTapHold() {
  if (!enabled()) return;
  qel::input::InputManager& input = qel::input::InputManager::Instance();
  const Camera* camera = input.MainCam();
  if (camera == nullptr) return;
  const Vec3 delta = input.TouchTouchDeltaMovement();
  const Transform& view = camera->transform();
  // With movementSpeed 2, a delta of (3, 1) moves the object 6 along the camera's right axis and 2
  // along its up axis.
  transform().Translate(movementSpeed * (view.up() * delta.y + view.right() * delta.x),
                        Space::World);
}

}  // namespace cw::qel::movement
