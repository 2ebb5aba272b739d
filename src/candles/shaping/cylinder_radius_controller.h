#pragma once
// The layered wax cylinder shown while dipping: a unit cylinder along x, scaled each frame to
// its radius, which also reaches its material as "_CurrentRadius".

#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace cw {

class MeshRenderer;

class CylinderRadiusController : public Component {
  CW_COMPONENT(CylinderRadiusController)
 public:
  CylinderRadiusController() = default;
  CylinderRadiusController(const CylinderRadiusController&) = default;

  float radius = 0.0f;
  float height = 1.0f;
  Ref<MeshRenderer> meshRenderer;

 protected:
  void Update() override;
};

}  // namespace cw
