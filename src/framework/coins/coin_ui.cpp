/*
 * Connects the counting of CounterUI to the coin bank. On the first frame the label asks for the
 * balance, shows it without counting and only then subscribes. Later events move targetValue
 * alone, and the base class runs currentValue after it frame by frame.
 */
#include "framework/coins/coin_ui.h"

#include <string>

#include "framework/coins/abbreviation_utility.h"
#include "framework/events/coin_events.h"

namespace cw::qel::coin {

CW_REGISTER_COMPONENT(CoinUI);

int CoinUI::RequestBalance() {
  RequestCoinEventArgs args;
  qel::events::coin::RequestCoinEvent::Send(args);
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
  // Both the first frame and OnEnable lead here; the flag keeps a second call from adding the
  // handlers twice, which would count each coin twice.
  if (subscribed_) return;
  subscribed_ = true;
  qel::events::coin::UpdateCoinEvent::Subscribe(this, &CoinUI::OnUpdateCoinEvent);
  qel::events::coin::UpdateCoinCountersEvent::Subscribe(this, &CoinUI::OnUpdateCountersEvent);
}

void CoinUI::UnsubscribeEvents() {
  if (!subscribed_) return;
  subscribed_ = false;
  qel::events::coin::UpdateCoinEvent::Unsubscribe(this, &CoinUI::OnUpdateCoinEvent);
  qel::events::coin::UpdateCoinCountersEvent::Unsubscribe(this, &CoinUI::OnUpdateCountersEvent);
}

// The target moves by the amount itself, without asking the bank again. The bank is told to save
// at once, because it reports only saved coins: from 100, a value of 5 takes both the target and
// the bank's total to 105.
void CoinUI::UpdateCoins(int value) {
  targetValue += value;
  qel::events::coin::AddCoinEvent::Send(value, true);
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

}  // namespace cw::qel::coin
