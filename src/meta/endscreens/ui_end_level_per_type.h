#pragma once
// The reward screen of a level type: stars, coins and the rewarded offer that
// triples the coins.

#include <string>

#include "hud/stars_ui_data.h"
#include "meta/endscreens/coin_screen.h"

namespace cw {

class UIEndLevelPerType : public CoinScreen {
  CW_COMPONENT(UIEndLevelPerType)

 public:
  UIEndLevelPerType() = default;
  UIEndLevelPerType(const UIEndLevelPerType&) = default;

  Ref<GameObject> EndLevelCanvas;
  Ref<GameObject> starsUI;  // the three star images, in order
  std::string rewardedAdLocation = "Click3XButtonEndLevelScreen";
  StarsUiData shown;

  virtual void Init(StarsUiData starsUiData, int NumberOfCoins);
  void OnClick3X();
  void OnClickNoThanks();
  // The screen is up from Init on.
  void ShowEndScreen() override {}

 private:
  void ShowStars(int stars);
};

}  // namespace cw
