/*
 * Moves a CanvasGroup's alpha a step per frame towards faint or full, depending on where the held
 * pointer is. Awake secures the group, and LateUpdate asks PointerOverCard and takes the step. A
 * hovering mouse with no button down does not count as a pointer.
 */
#include "hud/fade_under_pointer.h"

#include <algorithm>

#include "platform/core/input.h"
#include "platform/core/time.h"
#include "platform/ui/ui.h"

namespace cw {

CW_REGISTER_COMPONENT(FadeUnderPointer);

void FadeUnderPointer::Awake() {
  CanvasGroup* group = gameObject().GetComponent<CanvasGroup>();
  if (group == nullptr) group = &gameObject().AddComponent<CanvasGroup>();
  group_ = Ref<CanvasGroup>(*group);
}

// LateUpdate does not run while disabled, so full alpha is restored at once or the card would come
// back faint.
void FadeUnderPointer::OnDisable() {
  makingWay_ = false;
  if (group_) group_->alpha = 1.0f;
}

bool FadeUnderPointer::PointerOverCard() const {
  Vec2 pointer;
  if (Input::touchCount() > 0) {
    pointer = Input::GetTouch(0).position;
  } else if (Input::GetMouseButton(0)) {
    const Vec3 m = Input::mousePosition();
    pointer = Vec2(m.x, m.y);
  } else {
    return false;
  }
  const RectTransform* rect = gameObject().GetComponent<RectTransform>();
  if (rect == nullptr) return false;
  const Rect r = rect->screenRect();
  return pointer.x >= r.xMin() - marginPixels && pointer.x <= r.xMax() + marginPixels &&
         pointer.y >= r.yMin() - marginPixels && pointer.y <= r.yMax() + marginPixels;
}

void FadeUnderPointer::LateUpdate() {
  if (!group_) return;
  makingWay_ = PointerOverCard();
  const float target = makingWay_ ? fadedAlpha : 1.0f;
  // Unscaled time keeps the fade going while the game is paused. With 0.15 seconds, a 0.03 second
  // frame moves alpha by 0.2; zero seconds jumps straight to the target.
  const float step = secondsToFade > 0.0f ? Time::unscaledDeltaTime() / secondsToFade : 1.0f;
  const float a = group_->alpha;
  group_->alpha = a < target ? std::min(target, a + step) : std::max(target, a - step);
}

}  // namespace cw
