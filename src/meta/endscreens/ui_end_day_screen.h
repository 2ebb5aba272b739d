#pragma once
// The end-of-day screen: a day bonus paid only after a rewarded video.

#include "meta/endscreens/coin_screen.h"

namespace cw {

class UIEndDayScreen : public CoinScreen {
  CW_COMPONENT(UIEndDayScreen)

 public:
  UIEndDayScreen() { NumberOfCoinsToAdd = 250; }
  UIEndDayScreen(const UIEndDayScreen&) = default;

  int dayNumber = 1;

  virtual void Init();
  void OnCollectDayEndBonus();
  void OnClickNoThanks();
  void ShowEndScreen() override;
};

}  // namespace cw
