#include "framework/ui/add_scale_anim.h"

#include "framework/ui/scale_anim.h"

namespace cw {

CW_REGISTER_COMPONENT(Qel_UIComponents_Animation_AddScaleAnim);

namespace {
constexpr float kPulse = 1.3f;
}

void Qel_UIComponents_Animation_AddScaleAnim::Awake() {
  if (RectTransform* rect = rectTransform()) {
    startScale = rect->sizeDelta();
    endScale = startScale * kPulse;
  }
}

void Qel_UIComponents_Animation_AddScaleAnim::SetActivateValues() {
  if (RectTransform* rect = rectTransform()) rect->SetSizeDelta(startScale);
}

void Qel_UIComponents_Animation_AddScaleAnim::StartActivateAnimation() {
  RectTransform* rect = rectTransform();
  if (rect == nullptr) return;
  Sequence pulse = Tweens::NewSequence();
  pulse.Append(SizeDeltaTween(*rect, endScale, duration).SetEase(ease))
      .Append(SizeDeltaTween(*rect, startScale, duration * 0.5f).SetEase(ease))
      .Append(SizeDeltaTween(*rect, startScale, duration).SetEase(ease))  // the hold
      .Append(SizeDeltaTween(*rect, endScale, duration).SetEase(ease))
      .Append(SizeDeltaTween(*rect, startScale, duration * 0.5f).SetEase(ease));
  Own(pulse);
}

void Qel_UIComponents_Animation_AddScaleAnim::StartDeactivateAnimation() {
  if (RectTransform* rect = rectTransform()) {
    Own(SizeDeltaTween(*rect, startScale, duration).SetEase(ease));
  }
}

}  // namespace cw
