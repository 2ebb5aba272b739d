/*
 * Fades by tweening the alpha of the object's canvas group. Each direction first snaps alpha to
 * its opposite end, so a hide that interrupts a half-finished show starts from fully opaque.
 */
#include "framework/ui/fade_anim.h"

#include "platform/base/log.h"

namespace cw::qel::ui {

CW_REGISTER_COMPONENT(FadeAnim);

CanvasGroup* FadeAnim::group() {
  // A missing group is searched for again on each call, so one added later is found.
  if (!canvasGroup_) canvasGroup_ = GetComponent<CanvasGroup>();
  if (!canvasGroup_ && !warned_) {
    warned_ = true;
    Debug::LogWarning("FadeAnim needs a CanvasGroup", &gameObject());
  }
  return canvasGroup_.get();
}

void FadeAnim::SetActivateValues() {
  if (CanvasGroup* g = group()) g->alpha = 0.0f;
}

void FadeAnim::StartActivateAnimation() {
  FadeTo(1.0f);
}

void FadeAnim::SetDeactivateValues() {
  if (CanvasGroup* g = group()) g->alpha = 1.0f;
}

void FadeAnim::StartDeactivateAnimation() {
  FadeTo(0.0f);
}

void FadeAnim::FadeTo(float alpha) {
  if (group() == nullptr) return;
  // The lambdas hold the Ref, not a raw pointer, and test it on every step in case the group is
  // gone.
  Ref<CanvasGroup> target = canvasGroup_;
  Own(Tweens::To([target] { return target ? target->alpha : 0.0f; },
                 [target](float value) {
                   if (target) target->alpha = value;
                 },
                 alpha, duration));
}

}  // namespace cw::qel::ui
