/*
 * Picks the reward screen for the finished level and builds the chain of screens that starts with
 * it. Init shows the reward screen itself, then registers it with the processor, followed by the
 * day, unlock and bonus screens that apply; when the chain is done, OnScreensDone asks the session
 * to reload. Without a session the DIY screen is used and no reload is requested.
 */
#include "meta/endscreens/ui_end_level_screen.h"

#include "meta/endscreens/ui_end_day_screen.h"
#include "meta/endscreens/ui_end_level_per_type.h"
#include "meta/endscreens/unlock_screen_ui_control.h"
#include "meta/meta_session.h"
#include "platform/base/log.h"
#include "platform/io/settings.h"
#include "services/ads/ads_control.h"
#include "services/analytics/analytics_control.h"
#include "services/progress/player_progress.h"

namespace cw {

bool UiEndLevelScreen::IsDayEnded() const {
  const MetaSession* session = MetaSession::Get();
  return session != nullptr && session->IsEndOfTheDay();
}

void UiEndLevelScreen::Init(StarsUiData starsUiData, int NumberOfCoins) {
  _currentLevel = PlayerProgress::Level();
  MetaSession* session = MetaSession::Get();
  if (session != nullptr) session->HideOptionsPanel();
  const EndScreenFamily family = session != nullptr ? session->EndScreen() : EndScreenFamily::Diy;
  UIEndLevelPerType* screen = nullptr;
  switch (family) {
    case EndScreenFamily::CandleShape:
      screen = candleShape.get();
      break;
    case EndScreenFamily::Runner:
      screen = runnerType.get();
      break;
    case EndScreenFamily::Diy:
      screen = diyType.get();
      break;
  }
  // A family whose own screen is not assigned falls back to the DIY one.
  if (screen == nullptr) screen = diyType.get();
  _endScreenProcessor = std::make_shared<EndScreenProcessor>();
  if (screen == nullptr) {
    Debug::LogError("UiEndLevelScreen: no reward screen for this level type");
    // With no reward screen there is no button to end the chain, so the reload is requested
    // directly; otherwise the player would be stuck on the won level.
    OnScreensDone();
    return;
  }
  screen->gameObject().SetActive(true);
  // Has to be set before the player can press a button: FlyingCoinsCode subtracts it from the
  // reward, and without it coins stored at the level's end would be paid twice.
  screen->alreadyStored = rewardAlreadyStored;
  screen->Init(starsUiData, NumberOfCoins);
  const bool unlocked = UnlockScreenUiControl::Instance().IsUnlockedInLevel(1);
  Ref<UiEndLevelScreen> self(this);
  _endScreenProcessor->EndScreensDone.push_back([self] {
    if (self) self->OnScreensDone();
  });
  _endScreenProcessor->AddEndScreen(EndScreenType::GameEndScreen, screen);
  // A VIP level ends with its reward screen: no day, unlock or bonus screen follows, and no
  // rate-us button.
  if (session != nullptr && session->IsVipLevel()) return;
  if (IsDayEnded() && uIEndDayScreen) {
    _endScreenProcessor->AddEndScreen(EndScreenType::DayScreen, uIEndDayScreen.get());
  }
  if (unlocked) {
    _endScreenProcessor->AddEndScreen(EndScreenType::UnlockScreen,
                                      &UnlockScreenUiControl::Instance());
  }
  if (bonusOffer) {
    if (IEndScreen* offer = bonusOffer(_currentLevel)) {
      _endScreenProcessor->AddEndScreen(EndScreenType::RVGameScreen, offer);
    }
  }
  if (AnalyticsControl::Instance().HasRateUs(_currentLevel + 1) && rateUsButton) {
    Ref<GameObject> button = rateUsButton;
    _endScreenProcessor->AddRateUs([button] {
      if (!button) return;
      // The parent is switched on rather than the button, so a panel around it appears too; a
      // button without a parent is switched on itself.
      Transform* parent = button->transform().parent();
      (parent != nullptr ? parent->gameObject() : *button.get()).SetActive(true);
    });
  }
}

void UiEndLevelScreen::OnScreensDone() {
  if (MetaSession* session = MetaSession::Get()) session->Reload("level_end");
}

void UiEndLevelScreen::OnClickNoThanks() {
  OnScreensDone();
}

// Leaves the same way as OnClickNoThanks, but only once the ad's callback arrives, and does
// nothing if the screen is gone by then.
void UiEndLevelScreen::OnClickCollect() {
  const MetaSession* session = MetaSession::Get();
  const int level = session != nullptr ? session->RunningLevel() + 1 : 1;
  Ref<UiEndLevelScreen> self(this);
  AdsControl::Instance().OnRewardedAdsButtonClicked(
      [self] {
        if (self) self->OnClickNoThanks();
      },
      "DecorationUnlockScreenButton", level);
}

CW_REGISTER_COMPONENT(UiEndLevelScreen);

}  // namespace cw
