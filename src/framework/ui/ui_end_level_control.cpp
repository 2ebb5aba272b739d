/*
 * Delays the "no thanks" button at each enabling and plays the coin animation when the counter
 * event arrives. The delay restarts in OnEnable, while the subscription lasts from Start to
 * OnDestroy, so disabling the component does not end it.
 */
#include "framework/ui/ui_end_level_control.h"

#include "framework/events/coin_events.h"
#include "platform/base/log.h"

namespace cw::qel::ui {

CW_REGISTER_COMPONENT(UiEndLevelControl);

void UiEndLevelControl::OnEnable() {
  if (!noThanksButton) return;
  noThanksButton->SetActive(false);
  // Shown again: the wait starts over.
  showNoThanks_.Kill();
  // The callback holds its own Ref, so it shows the button that was hidden even if the field is
  // reassigned during the wait, and skips an empty one.
  Ref<GameObject> button = noThanksButton;
  showNoThanks_ = Tweens::DelayedCall(kNoThanksDelay, [button] {
                    if (button) button->SetActive(true);
                  }).SetTarget(*this);
}

void UiEndLevelControl::Start() {
  SubscribeEvents();
}

void UiEndLevelControl::OnDestroy() {
  UnsubscribeEvents();
}

void UiEndLevelControl::SubscribeEvents() {
  qel::events::coin::AddCoinToTheCounterEvent::Subscribe(this,
                                                         &UiEndLevelControl::OnAddCoinToTheCounter);
}

void UiEndLevelControl::UnsubscribeEvents() {
  qel::events::coin::AddCoinToTheCounterEvent::Unsubscribe(
      this, &UiEndLevelControl::OnAddCoinToTheCounter);
}

Animator* UiEndLevelControl::stateAnimator() const {
  if (Animator* chosen = animator.get()) return chosen;
  return GetComponent<Animator>();
}

// The multiplier is ignored; the event only triggers the animation.
void UiEndLevelControl::OnAddCoinToTheCounter(int) {
  if (Animator* player = stateAnimator()) {
    player->Play(kCoinsState);
  } else {
    Debug::LogWarning("UiEndLevelControl has no animation controller", &gameObject());
  }
}

}  // namespace cw::qel::ui
