/*
 * Runs both animations through Play, which takes the set-values and start steps as member
 * pointers. These are virtual, so a subclass supplies only the steps while the order of stop, set,
 * wait and start stays here.
 */
#include "framework/ui/animation_base.h"

#include "platform/base/log.h"

namespace cw::qel::ui {

void AnimationBase::OnEnable() {
  qel::events::EventListener::OnEnable();
  if (makeAuto) PlayActivateAnim();
}

void AnimationBase::PlayActivateAnim() {
  Play(&AnimationBase::SetActivateValues, &AnimationBase::StartActivateAnimation, activationDelay);
}

void AnimationBase::PlayDeactivateAnim() {
  Play(&AnimationBase::SetDeactivateValues, &AnimationBase::StartDeactivateAnimation,
       deactivationDelay);
}

void AnimationBase::Play(void (AnimationBase::*setValues)(), void (AnimationBase::*start)(),
                         float delay) {
  // This also drops a start still waiting for its delay, since that call is targeted at this
  // component too.
  Tweens::Kill(*this);
  (this->*setValues)();
  if (delay <= 0.0f) {
    (this->*start)();
    return;
  }
  Tweens::DelayedCall(delay, [this, start] { (this->*start)(); }).SetTarget(*this);
}

RectTransform* AnimationBase::rectTransform() {
  // The flag limits a failed lookup to one attempt and one warning.
  if (!rectLookedUp_) {
    rectLookedUp_ = true;
    rectTransform_ = GetComponent<RectTransform>();
    if (!rectTransform_) {
      Debug::LogWarning(std::string(ClassName()) + " needs a RectTransform", &gameObject());
    }
  }
  return rectTransform_.get();
}

}  // namespace cw::qel::ui
