/*
 * Replaces the running tween on each call, so two pops never write the scale together; an id that
 * does not match changes nothing.
 */
#include "framework/ui/ui_scale_anim_maker.h"

namespace cw::qel::ui {

CW_REGISTER_COMPONENT(UIScaleAnimMaker);

void UIScaleAnimMaker::Execute() {
  scaleTween_.Kill();
  transform().SetLocalScale(startScale);
  scaleTween_ = DOScale(transform(), targetScale, animTime).SetDelay(delay).SetUpdate(true);
}

void UIScaleAnimMaker::OnScaleAnim(const std::string& targetId) {
  if (targetId == id) Execute();
}

}  // namespace cw::qel::ui
