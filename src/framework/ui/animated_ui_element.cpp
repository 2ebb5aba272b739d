/*
 * Fans one Show or Hide call out to the animations below the element and keeps the longest time
 * among them. The showing flag makes repeated calls do nothing, and at most one switch-off is kept
 * pending.
 */
#include "framework/ui/animated_ui_element.h"

#include <algorithm>

#include "framework/ui/animation_base.h"

namespace cw::qel::ui {

CW_REGISTER_COMPONENT(AnimatedUIElement);

float AnimatedUIElement::Show() {
  if (showing) return 0.0f;
  showing = true;
  // A Hide shortly before must not switch the element off under the new show.
  pendingDeactivation_.Kill();
  gameObject().SetActive(true);
  float longest = 0.0f;
  for (AnimationBase* animation : GetComponentsInChildren<AnimationBase>()) {
    animation->PlayActivateAnim();
    // The animations overlap, so the maximum counts, not the sum: 0.5 + 0.2 and 0.6 + 0 give 0.7.
    longest = std::max(longest, animation->duration + animation->activationDelay);
  }
  return longest;
}

float AnimatedUIElement::Hide() {
  if (!showing) return 0.0f;
  showing = false;
  float longest = 0.0f;
  for (AnimationBase* animation : GetComponentsInChildren<AnimationBase>()) {
    animation->PlayDeactivateAnim();
    longest = std::max(longest, animation->duration);
  }
  pendingDeactivation_.Kill();
  pendingDeactivation_ =
      Tweens::DelayedCall(longest, [this] { gameObject().SetActive(false); }).SetTarget(*this);
  return longest;
}

}  // namespace cw::qel::ui
