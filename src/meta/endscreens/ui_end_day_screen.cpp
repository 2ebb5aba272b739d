/*
 * Presents the day bonus with two ways out: collecting it, which pays through the coin flight once
 * the ad's callback arrives, or declining, which moves on without coins. Both take the shared
 * button lock, so whichever gets it first decides the outcome.
 */
#include "meta/endscreens/ui_end_day_screen.h"

#include "meta/meta_session.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui.h"
#include "services/ads/ads_control.h"
#include "services/audio/audio_manager.h"

namespace cw {
namespace {
int CurrentLevel() {
  const MetaSession* session = MetaSession::Get();
  return session != nullptr ? session->RunningLevel() : 0;
}
}  // namespace

void UIEndDayScreen::ShowEndScreen() {
  gameObject().SetActive(true);
  Init();
}

void UIEndDayScreen::Init() {
  // Ad reports count levels from 1, so running level 0 is sent as 1.
  AdsControl::Instance().RewardedImpression("CollectEndDayBonus", CurrentLevel() + 1);
  const MetaSession* session = MetaSession::Get();
  dayNumber = session != nullptr ? session->CurrentDayNumber() : 1;
  if (CoinsDestination) CoinsDestination->SetActive(false);
  ReadBalance();
  ShowReward();
  Ref<GameObject> destination = CoinsDestination;
  Tweens::DelayedCall(0.0f, [destination] {
    if (destination) destination->SetActive(true);
  }).SetTarget(*this);
  if (Title) Title->text = "DAY " + std::to_string(dayNumber) + " \n COMPLETE!";
}

void UIEndDayScreen::OnCollectDayEndBonus() {
  if (buttonsLocked()) return;
  Ref<UIEndDayScreen> self(this);
  AdsControl::Instance().OnRewardedAdsButtonClicked(
      [self] {
        // The lock is taken only when the reward arrives, so the player can still decline until
        // then; a screen that is gone or already locked pays nothing.
        if (!self || !self->LockButtons()) return;
        self->FlyingCoinsCode([self] {
          if (self) self->OnClickEvent();
        });
      },
      "CollectEndDayBonus", CurrentLevel() + 1);
}

void UIEndDayScreen::OnClickNoThanks() {
  if (!LockButtons()) return;
  qel::audio::Manager::Instance().PlaySound(qel::audio::Manager::Sound::EndLevelButton);
  OnClickEvent();
}

CW_REGISTER_COMPONENT(UIEndDayScreen);

}  // namespace cw
