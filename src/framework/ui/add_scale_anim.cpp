/*
 * Pulses the rectangle by tweening its sizeDelta, not its transform scale. Awake records the two
 * sizes that the show and hide tweens run between, so it has to run before either is played; until
 * then both are zero.
 */
#include "framework/ui/add_scale_anim.h"

#include "framework/ui/scale_anim.h"

namespace cw::qel::ui {

CW_REGISTER_COMPONENT(AddScaleAnim);

namespace {
constexpr float kPulse = 1.3f;
}

void AddScaleAnim::Awake() {
  if (RectTransform* rect = rectTransform()) {
    startScale = rect->sizeDelta();
    endScale = startScale * kPulse;
  }
}

void AddScaleAnim::SetActivateValues() {
  if (RectTransform* rect = rectTransform()) rect->SetSizeDelta(startScale);
}

void AddScaleAnim::StartActivateAnimation() {
  RectTransform* rect = rectTransform();
  if (rect == nullptr) return;
  // The steps run one after another: with duration 0.5 they take 0.5, 0.25, 0.5, 0.5 and 0.25
  // seconds, 2 in total.
  Sequence pulse = Tweens::NewSequence();
  pulse.Append(SizeDeltaTween(*rect, endScale, duration).SetEase(ease))
      .Append(SizeDeltaTween(*rect, startScale, duration * 0.5f).SetEase(ease))
      .Append(SizeDeltaTween(*rect, startScale, duration).SetEase(ease))  // the hold
      .Append(SizeDeltaTween(*rect, endScale, duration).SetEase(ease))
      .Append(SizeDeltaTween(*rect, startScale, duration * 0.5f).SetEase(ease));
  Own(pulse);
}

void AddScaleAnim::StartDeactivateAnimation() {
  if (RectTransform* rect = rectTransform()) {
    Own(SizeDeltaTween(*rect, startScale, duration).SetEase(ease));
  }
}

}  // namespace cw::qel::ui
