#pragma once
// What the two coin screens share: the balance counter, the reward label, the
// buttons that are all switched off at the first press, and the coin flight
// that credits the reward once, as a delta on the stored "Money" (what is not
// in it already) through the one clamped coin path.

#include <functional>
#include <vector>

#include "framework/events/callback_list.h"
#include "meta/endscreens/end_screen.h"
#include "platform/core/object.h"
#include "platform/tween/tween.h"

namespace cw {

class Button;
class Text;

class CoinScreen : public Component, public IEndScreen {
 public:
  Ref<GameObject> Coins;             // parent of the flying coin images
  Ref<GameObject> CoinsDestination;  // the counter the coins fly to
  Ref<Text> CoinCounter;
  Ref<Text> NumberOfCoinsLabel;
  Ref<Text> Title;
  Ref<Button> continueButton;
  Ref<Button> noThanksButton;
  int NumberOfCurrentCoins = 0;
  int NumberOfCoinsToAdd = 0;
  // Coins of NumberOfCoinsToAdd already in the stored balance (a level's
  // reward is stored with the level's end): the flight shows them and credits
  // only the rest (the ×3 video's difference).
  int alreadyStored = 0;

  // A second add of the same callback, or a remove of a missing one, does nothing.
  void AddOnClickEvent(std::function<void()> callback);
  void OnClickEvent();
  void OnClickReload() { OnClickEvent(); }
  // Credits NumberOfCoinsToAdd (once per screen), flies the coins, then runs `action`: the
  // counter counts up over 1 s while each child of Coins flies to CoinsDestination in 0.4 s,
  // 0.09 s after the one before, with a Rigid haptic as it lands; the counter is punched twice
  // when the middle coin sets off.
  static constexpr float kCoinInterval = 0.09f;
  static constexpr float kCoinFlightSeconds = 0.4f;
  static constexpr float kPunch = 1.1f;
  static constexpr float kPunchSeconds = 0.14f;
  static constexpr float kSecondPunchAfter = 0.3f;
  void FlyingCoinsCode(std::function<void()> action);
  void ConnectEndAction(std::function<void()> action) override;

  bool credited() const noexcept { return credited_; }
  bool buttonsLocked() const noexcept { return locked_; }

 protected:
  // Switches every button off; false when they were off already (a second press).
  bool LockButtons();
  void ReadBalance();
  void ShowReward();

 private:
  void FlyCoins(Sequence& flight);

  std::vector<std::function<void()>> onClick_;
  bool credited_ = false;
  bool locked_ = false;
  bool clicked_ = false;
};

}  // namespace cw
