#include "framework/coins/coin_ui.h"

#include <string>

#include "framework/coins/abbreviation_utility.h"
#include "framework/events/coin_events.h"

namespace cw::qel::coins {

CW_REGISTER_COMPONENT(CoinUI);

int CoinUI::RequestBalance() {
  RequestCoinEventArgs args;
  Qel_Events_Coin_RequestCoinEvent::Send(args);
  return args.numberOfCoins;
}

void CoinUI::OnInitCounter() {
  targetValue = currentValue = RequestBalance();
  OnUpdateCurrentValue();
  initialised_ = true;
  SubscribeEvents();
}

void CoinUI::OnEnable() {
  // The first subscription waits for the balance (first frame); later ones resume.
  if (initialised_) SubscribeEvents();
}

void CoinUI::OnDisable() {
  UnsubscribeEvents();
}

void CoinUI::SubscribeEvents() {
  if (subscribed_) return;
  subscribed_ = true;
  Qel_Events_Coin_UpdateCoinEvent::Subscribe(this, &CoinUI::OnUpdateCoinEvent);
  Qel_Events_Coin_UpdateCoinCountersEvent::Subscribe(this, &CoinUI::OnUpdateCountersEvent);
}

void CoinUI::UnsubscribeEvents() {
  if (!subscribed_) return;
  subscribed_ = false;
  Qel_Events_Coin_UpdateCoinEvent::Unsubscribe(this, &CoinUI::OnUpdateCoinEvent);
  Qel_Events_Coin_UpdateCoinCountersEvent::Unsubscribe(this, &CoinUI::OnUpdateCountersEvent);
}

void CoinUI::UpdateCoins(int value) {
  targetValue += value;
  Qel_Events_Coin_AddCoinEvent::Send(value, true);
}

void CoinUI::UpdateCoins() {
  targetValue = RequestBalance();
}

std::string CoinUI::DisplayText() const {
  return abbreviate ? AbbreviationUtility::AbbreviateNumber(static_cast<float>(currentValue))
                    : std::to_string(currentValue);
}

void CoinUI::OnUpdateCurrentValue() {
  if (counter) counter->SetText(DisplayText());
}

}  // namespace cw::qel::coins
