#pragma once
// The coin counter of the multiplier reward screen: shows the coins a level
// earned and, when a multiplier is chosen, counts the multiplied amount into the
// balance.

#include "framework/coins/coin_ui.h"
#include "platform/core/ref.h"
#include "platform/ui/ui_text.h"

namespace cw::qel::ui {

class UICoinEndLevelCounter final : public coin::CoinUI {
  CW_COMPONENT(UICoinEndLevelCounter, "Qel_UIComponents_UICoinEndLevelCounter")

 public:
  UICoinEndLevelCounter() = default;
  UICoinEndLevelCounter(const UICoinEndLevelCounter& other)
      : coin::CoinUI(other), numberOfCoins(other.numberOfCoins) {}

  Ref<Text> numberOfCollectedCoins;
  int numberOfCoins = 0;

  // The level's coins: shown and kept for the multiplier.
  void UpdateCoins(int value) override;
  using coin::CoinUI::UpdateCoins;
  void UpdateTheCounter(int multply);

  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
};

}  // namespace cw::qel::ui
