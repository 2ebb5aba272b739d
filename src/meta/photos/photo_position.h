#pragma once
// Moves its object onto a target's pose; reports a virtual camera's field of view with it.

#include "platform/camrig/camrig.h"
#include "platform/core/ref.h"

namespace cw {

class PhotoPosition : public Component {
  CW_COMPONENT(PhotoPosition)
 public:
  Ref<GameObject> target;
  Ref<VirtualCamera> virtualCamera;

  // fov is left alone without a virtual camera.
  void SetToTargetPosition(float& fov);
};

}  // namespace cw
