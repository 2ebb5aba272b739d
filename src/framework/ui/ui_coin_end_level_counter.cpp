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
  targetValue += multply * numberOfCoins;
  Qel_Events_Coin_AddCoinEvent::Send(multply * numberOfCoins, true);
}

void UICoinEndLevelCounter::SubscribeEvents() {
  coins::CoinUI::SubscribeEvents();
  Qel_Events_Coin_AddCoinToTheCounterEvent::Subscribe(this,
                                                      &UICoinEndLevelCounter::UpdateTheCounter);
}

void UICoinEndLevelCounter::UnsubscribeEvents() {
  coins::CoinUI::UnsubscribeEvents();
  Qel_Events_Coin_AddCoinToTheCounterEvent::Unsubscribe(this,
                                                        &UICoinEndLevelCounter::UpdateTheCounter);
}

}  // namespace cw::qel::ui
