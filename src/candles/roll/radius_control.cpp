/*
 * Builds up the radius from changes in the total angle, so a new thickness affects later wax
 * without rescaling what is already rolled.
 */
#include "candles/roll/radius_control.h"

#include "platform/render/renderer.h"

namespace cw {

void RadiusControl::Awake() {
  if (auto* r = GetComponentInChildren<MeshRenderer>()) {
    A = r->bounds().size().y * 0.5f;
    R = A;
  }
}

float RadiusControl::UpdateValue(float angle) {
  // With thickness 0.36, B is 0.001, so 90 more degrees add 0.09; repeating an angle adds nothing.
  R += B * (angle - PrevAngle);
  PrevAngle = angle;
  return R;
}

void RadiusControl::SetThickness(float thickness) {
  Thickness = thickness;
  B = thickness / 360.0f;
}

CW_REGISTER_COMPONENT(RadiusControl);

}  // namespace cw
