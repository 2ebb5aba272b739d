#include "framework/ui/no_thanks_button.h"

#include "framework/events/coin_events.h"
#include "platform/tween/tween.h"

namespace cw::qel::ui {

CW_REGISTER_COMPONENT(NoThanksButton);

void NoThanksButton::SendLoadNextLevelEvent() {
  // A second tap would count the reward and load the level twice.
  if (pressed_) return;
  pressed_ = true;
  qel::events::coin::AddCoinToTheCounterEvent::Send(1);
  Tweens::DelayedCall(kLoadDelay, [this] {
    LevelButton::SendLoadNextLevelEvent();
  }).SetTarget(*this);
}

}  // namespace cw::qel::ui
