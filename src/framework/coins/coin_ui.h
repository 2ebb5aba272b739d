#pragma once
// A coin label that starts from the coin bank's balance and counts to every
// change the coin events announce.

#include "framework/coins/counter_ui.h"
#include "framework/events/event_args.h"
#include "framework/ui/generic_text.h"
#include "platform/core/ref.h"

namespace cw::qel::coin {

class CoinUI : public CounterUI {
  CW_COMPONENT(CoinUI, "Qel_Coinsystem_CoinUI")

 public:
  CoinUI() = default;
  CoinUI(const CoinUI& other) : CounterUI(other), abbreviate(other.abbreviate) {}

  bool abbreviate = false;
  Ref<qel::ui::GenericText> counter;

  // Adds `value` to the target and has the bank add and save it.
  virtual void UpdateCoins(int value);
  // Asks the bank again and counts to its balance.
  virtual void UpdateCoins();
  virtual void SubscribeEvents();
  virtual void UnsubscribeEvents();

  // What the label shows for the current value.
  std::string DisplayText() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnInitCounter() override;
  void OnUpdateCurrentValue() override;

  // The bank's balance; 0 when no bank answers.
  static int RequestBalance();

 private:
  void OnUpdateCoinEvent(int value) { UpdateCoins(value); }
  void OnUpdateCountersEvent() { UpdateCoins(); }

  bool subscribed_ = false;
  bool initialised_ = false;
};

}  // namespace cw::qel::coin
