/*
 * Fills the bonus reward screen: reports the rewarded-ad impression, reads the balance, sets the
 * coins to add and shows them. Awake puts the first fill off with a zero-delay call, and Init does
 * the work each time it is called.
 */
#include "bonus/rv_end_level_screen.h"

#include "levelflow/game_manager.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui.h"
#include "services/ads/ads_control.h"

namespace cw {

void RVEndLevelScreen::Awake() {
  UIEndLevelPerType::Awake();
  // Shown for the first time: filled on the next frame.
  Ref<RVEndLevelScreen> self(this);
  Tweens::DelayedCall(0.0f, [self] {
    if (self) self->Init(kReward);
  }).SetTarget(*this);
}

void RVEndLevelScreen::Init(int NumberOfCoins) {
  // Init can run again on the same screen, so the flag keeps the suffix from being appended twice.
  if (!placementNamed_) {
    placementNamed_ = true;
    rewardedAdLocation += " RVMinigame";
  }
  GameManager* gm = GameManager::instance.get();
  AdsControl::Instance().RewardedImpression(rewardedAdLocation,
                                            (gm != nullptr ? gm->CurrentLevel : 0) + 1);
  if (EndLevelCanvas) EndLevelCanvas->SetActive(true);
  if (CoinsDestination) CoinsDestination->SetActive(false);
  ReadBalance();
  NumberOfCoinsToAdd = NumberOfCoins;
  ShowReward();
  Ref<GameObject> destination = CoinsDestination;
  Tweens::DelayedCall(0.0f, [destination] {
    if (destination) destination->SetActive(true);
  }).SetTarget(*this);
}

CW_REGISTER_COMPONENT(RVEndLevelScreen);

}  // namespace cw
