#include "framework/ui/transform_scale_anim.h"

namespace cw {

CW_REGISTER_COMPONENT(Qel_UIComponents_Animation_TransformScale);

void Qel_UIComponents_Animation_TransformScale::Awake() {
  endScale = transform().localScale();
}

void Qel_UIComponents_Animation_TransformScale::SetActivateValues() {
  transform().SetLocalScale(Vec3(0.0f));
}

void Qel_UIComponents_Animation_TransformScale::StartActivateAnimation() {
  Own(DOScale(transform(), endScale, duration));
}

void Qel_UIComponents_Animation_TransformScale::StartDeactivateAnimation() {
  Own(DOScale(transform(), Vec3(0.0f), duration));
}

}  // namespace cw
