#include "framework/ui/animation_base.h"

#include "platform/base/log.h"

namespace cw {

void Qel_UIComponents_AnimationBase::OnEnable() {
  Qel_EventSystem_EventListener::OnEnable();
  if (makeAuto) PlayActivateAnim();
}

void Qel_UIComponents_AnimationBase::PlayActivateAnim() {
  Play(&Qel_UIComponents_AnimationBase::SetActivateValues,
       &Qel_UIComponents_AnimationBase::StartActivateAnimation, activationDelay);
}

void Qel_UIComponents_AnimationBase::PlayDeactivateAnim() {
  Play(&Qel_UIComponents_AnimationBase::SetDeactivateValues,
       &Qel_UIComponents_AnimationBase::StartDeactivateAnimation, deactivationDelay);
}

void Qel_UIComponents_AnimationBase::Play(void (Qel_UIComponents_AnimationBase::*setValues)(),
                                          void (Qel_UIComponents_AnimationBase::*start)(),
                                          float delay) {
  Tweens::Kill(*this);
  (this->*setValues)();
  if (delay <= 0.0f) {
    (this->*start)();
    return;
  }
  Tweens::DelayedCall(delay, [this, start] { (this->*start)(); }).SetTarget(*this);
}

RectTransform* Qel_UIComponents_AnimationBase::rectTransform() {
  if (!rectLookedUp_) {
    rectLookedUp_ = true;
    rectTransform_ = GetComponent<RectTransform>();
    if (!rectTransform_) {
      Debug::LogWarning(std::string(ClassName()) + " needs a RectTransform", &gameObject());
    }
  }
  return rectTransform_.get();
}

}  // namespace cw
