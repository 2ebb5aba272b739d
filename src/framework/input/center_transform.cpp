#include "framework/input/center_transform.h"

namespace cw {

CW_REGISTER_COMPONENT(Qel_Extras_CenterTransform);

Transform& Qel_Extras_CenterTransform::GetCenter() const {
  if (GameObject* c = center.get()) return c->transform();
  return transform();
}

}  // namespace cw
