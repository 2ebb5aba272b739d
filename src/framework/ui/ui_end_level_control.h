#pragma once
// The frame of the multiplier reward screen. Each time it is shown the "no
// thanks" button stays hidden for 6 s (unscaled time), so the player looks at the
// multiplier first; every coin added to the counter plays the "GemsFlying"
// animation state.
//
// The state is played on `animator` when set, else on this object's Animator.

#include <string_view>

#include "framework/events/event_subscriber.h"
#include "platform/anim/animator.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/tween/tween.h"

namespace cw::qel::ui {

class UiEndLevelControl : public Component, public qel::events::IEventSubscriber {
  CW_COMPONENT(UiEndLevelControl, "Qel_UIComponents_UiEndLevelControl")

 public:
  UiEndLevelControl() = default;
  // A copy does not take over the original's pending show.
  UiEndLevelControl(const UiEndLevelControl& other)
      : Component(other),
        qel::events::IEventSubscriber(other),
        noThanksButton(other.noThanksButton),
        animator(other.animator) {}

  static constexpr float kNoThanksDelay = 6.0f;
  static constexpr std::string_view kCoinsState = "GemsFlying";

  Ref<GameObject> noThanksButton;
  // Empty: the Animator on this object.
  Ref<Animator> animator;

  // Handler of qel::events::coin::AddCoinToTheCounterEvent.
  void OnAddCoinToTheCounter(int coinNumber);

  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Animator* stateAnimator() const;

  Tween showNoThanks_;
};

}  // namespace cw::qel::ui
