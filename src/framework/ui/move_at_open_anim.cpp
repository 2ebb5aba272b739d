#include "framework/ui/move_at_open_anim.h"

#include "framework/ui/scale_anim.h"

namespace cw {

CW_REGISTER_COMPONENT(Qel_UIComponents_Animation_MoveAtOpenAnim);

void Qel_UIComponents_Animation_MoveAtOpenAnim::Awake() {
  if (RectTransform* rect = rectTransform()) endPosition = rect->anchoredPosition();
}

void Qel_UIComponents_Animation_MoveAtOpenAnim::SetActivateValues() {
  if (RectTransform* rect = rectTransform()) rect->SetAnchoredPosition(startPosition);
}

void Qel_UIComponents_Animation_MoveAtOpenAnim::StartActivateAnimation() {
  if (RectTransform* rect = rectTransform()) {
    Own(AnchoredPositionTween(*rect, endPosition, duration).SetEase(ease));
  }
}

void Qel_UIComponents_Animation_MoveAtOpenAnim::StartDeactivateAnimation() {
  if (RectTransform* rect = rectTransform()) {
    Own(AnchoredPositionTween(*rect, startPosition, duration).SetEase(ease));
  }
}

}  // namespace cw
