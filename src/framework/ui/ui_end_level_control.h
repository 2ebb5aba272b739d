#pragma once
// The frame of the multiplier reward screen. Each time it is shown the "no
// thanks" button stays hidden for 6 s (unscaled time), so the player looks at the
// multiplier first; every coin added to the counter plays the "GemsFlying"
// animation state.
//
// The animation state is played through IAnimationStatePlayer: `animator` when
// set, else a component implementing it on this object.

#include <string_view>

#include "framework/events/event_subscriber.h"
#include "framework/ui/animation_state_player.h"
#include "platform/object.h"
#include "platform/ref.h"
#include "platform/tween.h"

namespace cw {

class Qel_UIComponents_UiEndLevelControl : public Component,
                                           public Qel_EventSystem_IEventSubscriber {
  CW_COMPONENT(Qel_UIComponents_UiEndLevelControl)

 public:
  Qel_UIComponents_UiEndLevelControl() = default;
  // A copy does not take over the original's pending show.
  Qel_UIComponents_UiEndLevelControl(const Qel_UIComponents_UiEndLevelControl& other)
      : Component(other),
        Qel_EventSystem_IEventSubscriber(other),
        noThanksButton(other.noThanksButton),
        animator(other.animator) {}

  static constexpr float kNoThanksDelay = 6.0f;
  static constexpr std::string_view kCoinsState = "GemsFlying";

  Ref<GameObject> noThanksButton;
  // A component implementing IAnimationStatePlayer (empty: look on this object).
  Ref<Component> animator;

  // Handler of Qel_Events_Coin_AddCoinToTheCounterEvent.
  void OnAddCoinToTheCounter(int coinNumber);

  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  IAnimationStatePlayer* statePlayer() const;

  Tween showNoThanks_;
};

}  // namespace cw
