#include "framework/ui/no_thanks_button.h"

#include "framework/events/coin_events.h"
#include "platform/tween/tween.h"

namespace cw {

CW_REGISTER_COMPONENT(Qel_UIComponents_NoThanksButton);

void Qel_UIComponents_NoThanksButton::SendLoadNextLevelEvent() {
  // A second tap would count the reward and load the level twice.
  if (pressed_) return;
  pressed_ = true;
  Qel_Events_Coin_AddCoinToTheCounterEvent::Send(1);
  Tweens::DelayedCall(kLoadDelay, [this] {
    Qel_UIComponents_LevelButton::SendLoadNextLevelEvent();
  }).SetTarget(*this);
}

}  // namespace cw
