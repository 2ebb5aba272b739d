/*
 * Resolves the point on each call, using the component's own transform when center is empty.
 */
#include "framework/input/center_transform.h"

namespace cw::qel::extras {

CW_REGISTER_COMPONENT(CenterTransform);

Transform& CenterTransform::GetCenter() const {
  if (GameObject* c = center.get()) return c->transform();
  return transform();
}

}  // namespace cw::qel::extras
