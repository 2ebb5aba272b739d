/*
 * Applies radius and height every frame, so other code only has to write the fields.
 */
#include "candles/shaping/cylinder_radius_controller.h"

#include "platform/core/transform.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace cw {

CW_REGISTER_COMPONENT(CylinderRadiusController);

void CylinderRadiusController::Update() {
  // The scale takes the diameter: radius 0.25 gives 0.5 in y and z.
  transform().SetLocalScale(Vec3(height, 2.0f * radius, 2.0f * radius));
  if (MeshRenderer* r = meshRenderer.get(); r != nullptr && r->sharedMaterial()) {
    r->sharedMaterial()->SetFloat("_CurrentRadius", radius);
  }
}

}  // namespace cw
