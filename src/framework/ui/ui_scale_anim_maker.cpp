#include "framework/ui/ui_scale_anim_maker.h"

namespace cw {

CW_REGISTER_COMPONENT(Qel_UIComponents_Animation_UIScaleAnimMaker);

void Qel_UIComponents_Animation_UIScaleAnimMaker::Execute() {
  scaleTween_.Kill();
  transform().SetLocalScale(startScale);
  scaleTween_ = DOScale(transform(), targetScale, animTime).SetDelay(delay).SetUpdate(true);
}

void Qel_UIComponents_Animation_UIScaleAnimMaker::OnScaleAnim(const std::string& targetId) {
  if (targetId == id) Execute();
}

}  // namespace cw
