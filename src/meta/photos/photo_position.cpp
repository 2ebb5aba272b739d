/*
 * Copies the target's world pose and reads the lens angle in two independent steps, so either
 * reference may be missing.
 */
#include "meta/photos/photo_position.h"

namespace cw {

CW_REGISTER_COMPONENT(PhotoPosition);

void PhotoPosition::SetToTargetPosition(float& fov) {
  if (GameObject* t = target.get()) {
    transform().SetPositionAndRotation(t->transform().position(), t->transform().rotation());
  }
  if (VirtualCamera* camera = virtualCamera.get()) fov = camera->lens.fieldOfView;
}

}  // namespace cw
