/*
 * Animates a rectangle's size between zero and the size recorded in Awake, and supplies the size
 * and position tweens. Awake must run before SetActivateValues, which sets the size to zero and
 * would otherwise leave zero as the size to grow to.
 */
#include "framework/ui/scale_anim.h"

namespace cw::qel::ui {

CW_REGISTER_COMPONENT(ScaleAnim);

Tween SizeDeltaTween(RectTransform& rect, Vec2 end, float duration) {
  // The callbacks hold a Ref and test it on each call, so they do nothing once it is empty.
  Ref<RectTransform> ref(rect);
  return Tweens::To([ref] { return ref ? ref->sizeDelta() : Vec2(0.0f); },
                    [ref](Vec2 value) {
                      if (ref) ref->SetSizeDelta(value);
                    },
                    end, duration);
}

Tween AnchoredPositionTween(RectTransform& rect, Vec2 end, float duration) {
  Ref<RectTransform> ref(rect);
  return Tweens::To([ref] { return ref ? ref->anchoredPosition() : Vec2(0.0f); },
                    [ref](Vec2 value) {
                      if (ref) ref->SetAnchoredPosition(value);
                    },
                    end, duration);
}

void ScaleAnim::Awake() {
  if (RectTransform* rect = rectTransform()) endScale = rect->sizeDelta();
}

void ScaleAnim::SetActivateValues() {
  // Without this, a rectangle still at full size would have nothing to grow.
  if (RectTransform* rect = rectTransform()) rect->SetSizeDelta(Vec2(0.0f));
}

void ScaleAnim::StartActivateAnimation() {
  if (RectTransform* rect = rectTransform()) {
    Own(SizeDeltaTween(*rect, endScale, duration).SetEase(ease));
  }
}

void ScaleAnim::StartDeactivateAnimation() {
  if (RectTransform* rect = rectTransform()) {
    Own(SizeDeltaTween(*rect, Vec2(0.0f), duration).SetEase(ease));
  }
}

}  // namespace cw::qel::ui
