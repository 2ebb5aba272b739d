/*
 * Keeps the level's coin count from UpdateCoins until a multiplier event arrives, then adds the
 * product to the counter's target and sends it on as a coin event. UpdateCoins must therefore come
 * first.
 */
#include "framework/ui/ui_coin_end_level_counter.h"

#include <string>

#include "framework/events/coin_events.h"

namespace cw::qel::ui {

CW_REGISTER_COMPONENT(UICoinEndLevelCounter);

void UICoinEndLevelCounter::UpdateCoins(int value) {
  if (numberOfCollectedCoins) numberOfCollectedCoins->text = std::to_string(value);
  numberOfCoins = value;
}

void UICoinEndLevelCounter::UpdateTheCounter(int multply) {
  // With 20 coins and a multiplier of 3, both the target and the event get 60.
  targetValue += multply * numberOfCoins;
  qel::events::coin::AddCoinEvent::Send(multply * numberOfCoins, true);
}

void UICoinEndLevelCounter::SubscribeEvents() {
  coin::CoinUI::SubscribeEvents();
  qel::events::coin::AddCoinToTheCounterEvent::Subscribe(this,
                                                         &UICoinEndLevelCounter::UpdateTheCounter);
}

void UICoinEndLevelCounter::UnsubscribeEvents() {
  coin::CoinUI::UnsubscribeEvents();
  qel::events::coin::AddCoinToTheCounterEvent::Unsubscribe(
      this, &UICoinEndLevelCounter::UpdateTheCounter);
}

}  // namespace cw::qel::ui
