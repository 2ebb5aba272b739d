/*
 * Slides the rectangle from startPosition to the place it was laid out at, and back again on hide.
 */
#include "framework/ui/move_at_open_anim.h"

#include "framework/ui/scale_anim.h"

namespace cw::qel::ui {

CW_REGISTER_COMPONENT(MoveAtOpenAnim);

void MoveAtOpenAnim::Awake() {
  // The end is captured before SetActivateValues moves the rectangle; read afterwards, it would
  // equal startPosition and nothing would slide.
  if (RectTransform* rect = rectTransform()) endPosition = rect->anchoredPosition();
}

void MoveAtOpenAnim::SetActivateValues() {
  if (RectTransform* rect = rectTransform()) rect->SetAnchoredPosition(startPosition);
}

void MoveAtOpenAnim::StartActivateAnimation() {
  if (RectTransform* rect = rectTransform()) {
    Own(AnchoredPositionTween(*rect, endPosition, duration).SetEase(ease));
  }
}

void MoveAtOpenAnim::StartDeactivateAnimation() {
  if (RectTransform* rect = rectTransform()) {
    Own(AnchoredPositionTween(*rect, startPosition, duration).SetEase(ease));
  }
}

}  // namespace cw::qel::ui
