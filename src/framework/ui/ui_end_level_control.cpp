#include "framework/ui/ui_end_level_control.h"

#include "framework/events/coin_events.h"
#include "platform/base/log.h"

namespace cw {

CW_REGISTER_COMPONENT(Qel_UIComponents_UiEndLevelControl);

void Qel_UIComponents_UiEndLevelControl::OnEnable() {
  if (!noThanksButton) return;
  noThanksButton->SetActive(false);
  // Shown again: the wait starts over.
  showNoThanks_.Kill();
  Ref<GameObject> button = noThanksButton;
  showNoThanks_ = Tweens::DelayedCall(kNoThanksDelay, [button] {
                    if (button) button->SetActive(true);
                  }).SetTarget(*this);
}

void Qel_UIComponents_UiEndLevelControl::Start() {
  SubscribeEvents();
}

void Qel_UIComponents_UiEndLevelControl::OnDestroy() {
  UnsubscribeEvents();
}

void Qel_UIComponents_UiEndLevelControl::SubscribeEvents() {
  Qel_Events_Coin_AddCoinToTheCounterEvent::Subscribe(
      this, &Qel_UIComponents_UiEndLevelControl::OnAddCoinToTheCounter);
}

void Qel_UIComponents_UiEndLevelControl::UnsubscribeEvents() {
  Qel_Events_Coin_AddCoinToTheCounterEvent::Unsubscribe(
      this, &Qel_UIComponents_UiEndLevelControl::OnAddCoinToTheCounter);
}

Animator* Qel_UIComponents_UiEndLevelControl::stateAnimator() const {
  if (Animator* chosen = animator.get()) return chosen;
  return GetComponent<Animator>();
}

void Qel_UIComponents_UiEndLevelControl::OnAddCoinToTheCounter(int) {
  if (Animator* player = stateAnimator()) {
    player->Play(kCoinsState);
  } else {
    Debug::LogWarning("UiEndLevelControl has no animation controller", &gameObject());
  }
}

}  // namespace cw
