/*
 * Runs the coin payout for the reward screens built on it. A subclass reads the balance, shows the
 * reward and locks the buttons on a press; FlyingCoinsCode then stores what is owed, plays the
 * flight and runs its action, such as OnClickEvent. Separate flags guard the lock, the credit and
 * the click callbacks, so each takes effect once per screen object.
 */
#include "meta/endscreens/coin_screen.h"

#include <utility>

#include "platform/base/log.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_tweens.h"
#include "services/audio/vibration.h"
#include "services/progress/player_progress.h"

namespace cw {

void CoinScreen::AddOnClickEvent(std::function<void()> callback) {
  if (callback) onClick_.push_back(std::move(callback));
}

void CoinScreen::ConnectEndAction(std::function<void()> action) {
  AddOnClickEvent(std::move(action));
}

void CoinScreen::OnClickEvent() {
  // A click that finds no callbacks leaves clicked_ unset, so one made after they are connected
  // still counts.
  if (onClick_.empty() || clicked_) return;
  clicked_ = true;
  Vibration::Instance().Selection();
  // The loop runs over a copy because a callback may add to onClick_ or tear the screen down.
  const auto callbacks = onClick_;
  for (const auto& callback : callbacks) callback();
}

bool CoinScreen::LockButtons() {
  if (locked_) return false;
  locked_ = true;
  if (continueButton) continueButton->interactable = false;
  if (noThanksButton) noThanksButton->interactable = false;
  return true;
}

void CoinScreen::ReadBalance() {
  NumberOfCurrentCoins = PlayerProgress::Money();
  if (CoinCounter) CoinCounter->text = std::to_string(NumberOfCurrentCoins);
}

void CoinScreen::ShowReward() {
  if (!NumberOfCoinsLabel) return;
  std::string label = std::to_string(NumberOfCoinsToAdd);
  label.insert(label.begin(), '+');
  NumberOfCoinsLabel->text = std::move(label);
}

void CoinScreen::FlyCoins(Sequence& flight) {
  if (!Coins) return;
  Transform& coins = Coins->transform();
  const std::size_t count = coins.childCount();
  const Vec3 destination =
      CoinsDestination ? CoinsDestination->transform().position() : coins.position();
  for (std::size_t i = 0; i < count; ++i) {
    GameObject& coin = coins.GetChild(i).gameObject();
    coin.SetActive(true);
    const float at = static_cast<float>(i) * kCoinInterval;
    Ref<GameObject> landed(coin);
    flight.Insert(at,
                  DOMove(coin.transform(), destination, kCoinFlightSeconds).OnComplete([landed] {
                    Vibration::Instance().Rigid();
                    // Into the counter.
                    if (landed) landed->SetActive(false);
                  }));
    // With 10 coins the middle one is i = 5, which sets off at 0.45 s, so the punches start at
    // 0.45 s and 0.75 s.
    if (i == count / 2 && CoinsDestination) {
      Transform& counter = CoinsDestination->transform();
      flight.Insert(at, DOPunchScale(counter, Vec3(kPunch), kPunchSeconds, 10, 1.0f));
      flight.Insert(at + kSecondPunchAfter,
                    DOPunchScale(counter, Vec3(kPunch), kPunchSeconds, 10, 1.0f));
    }
  }
}

void CoinScreen::FlyingCoinsCode(std::function<void()> action) {
  if (!credited_) {
    credited_ = true;
    // Credited first, onto what is stored now: leaving during the flight keeps the reward.
    const int due = NumberOfCoinsToAdd - alreadyStored;
    // A reward of 100 that is already stored and then tripled to 300 leaves 200 due; a reward
    // stored in full leaves 0 and skips the write.
    if (due != 0 && !PlayerProgress::AddMoney(due)) {
      Debug::LogError("end screen: the coins could not be stored");
    }
  }
  Sequence flight = Tweens::NewSequence();
  if (CoinCounter) {
    flight.Append(DOCounter(*CoinCounter, NumberOfCurrentCoins,
                            PlayerProgress::Clamped(NumberOfCurrentCoins, NumberOfCoinsToAdd), 1.0f,
                            true));
  } else {
    flight.AppendInterval(1.0f);
  }
  FlyCoins(flight);
  // With 10 coins the last sets off at 0.81 s and lands at 1.21 s, so the action runs at about
  // 1.41 s.
  flight.SetUpdate(true).SetTarget(*this).OnComplete([this, action = std::move(action)] {
    Tweens::DelayedCall(0.2f, [action] {
      if (action) action();
    }).SetTarget(*this);
  });
}

}  // namespace cw
