/*
 * Tweens the local scale between zero and the scale saved in Awake, which must therefore run
 * before SetActivateValues sets it to zero.
 */
#include "framework/ui/transform_scale_anim.h"

namespace cw::qel::ui {

CW_REGISTER_COMPONENT(TransformScale);

void TransformScale::Awake() {
  endScale = transform().localScale();
}

void TransformScale::SetActivateValues() {
  transform().SetLocalScale(Vec3(0.0f));
}

void TransformScale::StartActivateAnimation() {
  Own(DOScale(transform(), endScale, duration));
}

void TransformScale::StartDeactivateAnimation() {
  Own(DOScale(transform(), Vec3(0.0f), duration));
}

}  // namespace cw::qel::ui
