#include "framework/input/mover_in_camera_direction_with_input.h"

#include "framework/input/input_manager.h"

namespace cw {

CW_REGISTER_COMPONENT(Qel_Movement_BH_MoverInCameraDirectionWithInput);

void Qel_Movement_BH_MoverInCameraDirectionWithInput::OnTapHold() {
  if (!enabled()) return;
  Qel_Input_InputManager& input = Qel_Input_InputManager::Instance();
  const Camera* camera = input.MainCam();
  if (camera == nullptr) return;
  const Vec3 delta = input.TouchTouchDeltaMovement();
  const Transform& view = camera->transform();
  transform().Translate(movementSpeed * (view.up() * delta.y + view.right() * delta.x),
                        Space::World);
}

}  // namespace cw
