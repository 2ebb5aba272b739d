#pragma once
// The reward screen of a level type: the star row and its animation, the three score bars,
// coins and the rewarded offer that triples the coins.

#include <string>

#include "hud/stars_ui.h"
#include "hud/stars_ui_data.h"
#include "meta/endscreens/coin_screen.h"
#include "platform/anim/animator.h"

namespace cw {

class UIEndLevelPerType : public CoinScreen {
  CW_COMPONENT(UIEndLevelPerType)

 public:
  UIEndLevelPerType() = default;
  UIEndLevelPerType(const UIEndLevelPerType&) = default;

  Ref<GameObject> EndLevelCanvas;
  Ref<StarsUI> starsUI;              // the score bars
  Ref<Animator> EndLevelUiAnimator;  // plays "{n}stars_EndGame"
  Ref<GameObject> starImages;        // the three star images, in order: the earned ones gold
  std::string rewardedAdLocation = "Click3XButtonEndLevelScreen";
  StarsUiData shown;

  virtual void Init(StarsUiData starsUiData, int NumberOfCoins);
  void OnClick3X();
  void OnClickNoThanks();
  // The star animation state for a star count of 1..3.
  static std::string StarsStateName(int stars);
  // The screen is up from Init on.
  void ShowEndScreen() override {}

 private:
  void ShowStars(int stars);
};

}  // namespace cw
