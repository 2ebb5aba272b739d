/*
 * Picks the reward screen for the level type, shows it at once, and queues the screens that follow
 * it in an EndScreenProcessor. The day screen joins when the day is over and the unlock screen
 * when an item's run is complete; a VIP level gets the reward screen alone. When the processor
 * runs out of screens, OnScreensDone reloads the game. The two button handlers reach that reload
 * directly, without going through the processor.
 */
#include "meta/endscreens/ui_end_level_screen.h"

#include "levelflow/game_manager.h"
#include "levelflow/session_hud.h"
#include "meta/endscreens/ui_end_day_screen.h"
#include "meta/endscreens/ui_end_level_per_type.h"
#include "meta/endscreens/unlock_screen_ui_control.h"
#include "platform/base/log.h"
#include "services/ads/ads_control.h"
#include "services/analytics/analytics_control.h"

namespace cw {

bool UiEndLevelScreen::IsDayEnded() const {
  SessionHudPort* hud = SessionHudPort::Find();
  GameManager* gm = GameManager::instance.get();
  // Without a HUD or a game manager the day counts as not ended, so the day screen is left out.
  return hud != nullptr && gm != nullptr && hud->IsEndOfTheDay(gm->CurrentLevel);
}

void UiEndLevelScreen::Init(StarsUiData starsUiData, int NumberOfCoins) {
  _currentLevel = LevelHelper::GetLevel();
  if (SessionHudPort* hud = SessionHudPort::Find()) hud->HideOptionsPanel();
  GameManager* gm = GameManager::instance.get();
  const LevelType type = gm != nullptr && gm->currentLevelData ? gm->currentLevelData->levelType
                                                               : LevelType::WaxMoldCandle;
  UIEndLevelPerType* screen = nullptr;
  switch (type) {
    case LevelType::CandleShaping: screen = candleShape.get(); break;
    case LevelType::RollCandle:
    case LevelType::CandleRunner:
    case LevelType::DipCandle: screen = runnerType.get(); break;
    default: screen = diyType.get(); break;
  }
  // A type whose own screen is not assigned falls back to the diyType screen.
  if (screen == nullptr) screen = diyType.get();
  // Each win gets a new processor, so the index, the done flag and the listeners of an earlier
  // chain do not carry over.
  _endScreenProcessor = std::make_shared<EndScreenProcessor>();
  if (screen == nullptr) {
    Debug::LogError("UiEndLevelScreen: no reward screen for this level type");
    // With no screen to show there is nothing for the player to leave, so the game reloads
    // straight away.
    OnScreensDone();
    return;
  }
  screen->gameObject().SetActive(true);
  screen->Init(starsUiData, NumberOfCoins);
  // This may also fill the unlock control's current item, whose text its screen shows later, so
  // the call does more than answer a question.
  const bool unlocked = UnlockScreenUiControl::Instance().IsUnlockedInLevel(1);
  Ref<UiEndLevelScreen> self(this);
  _endScreenProcessor->EndScreensDone.push_back([self] {
    if (self) self->OnScreensDone();
  });
  // The reward screen is already up, and its top priority keeps it at index 0, where the processor
  // expects the screen now showing.
  _endScreenProcessor->AddEndScreen(EndScreenType::GameEndScreen, screen);
  if (GameManager::IsVipLevelNow()) return;
  if (IsDayEnded() && uIEndDayScreen) {
    // The order of the calls does not set the order on screen: the unlock screen is added after
    // this one but has the higher priority, so it comes first.
    _endScreenProcessor->AddEndScreen(EndScreenType::DayScreen, uIEndDayScreen.get());
  }
  if (unlocked) {
    _endScreenProcessor->AddEndScreen(EndScreenType::UnlockScreen,
                                      &UnlockScreenUiControl::Instance());
  }
  // The bonus-game offer joins here once a bonus game is playable.
  if (hasBonusGame && hasBonusGame(_currentLevel)) {
    Debug::Log("UiEndLevelScreen: a bonus game would be offered here");
  }
  if (AnalyticsControl::Instance().HasRateUs(_currentLevel + 1) && rateUsButton) {
    Ref<GameObject> button = rateUsButton;
    // Comes after the other screens are added, because AddRateUs runs the action at once when the
    // chain holds a single screen.
    _endScreenProcessor->AddRateUs([button] {
      if (!button) return;
      Transform* parent = button->transform().parent();
      (parent != nullptr ? parent->gameObject() : *button.get()).SetActive(true);
    });
  }
}

void UiEndLevelScreen::OnScreensDone() {
  if (GameManager* gm = GameManager::instance.get()) gm->Reload("level_end");
}

void UiEndLevelScreen::OnClickNoThanks() {
  OnScreensDone();
}

void UiEndLevelScreen::OnClickCollect() {
  GameManager* gm = GameManager::instance.get();
  const int level = gm != nullptr ? gm->CurrentLevel + 1 : 1;
  Ref<UiEndLevelScreen> self(this);
  AdsControl::Instance().OnRewardedAdsButtonClicked(
      [self] {
        if (self) self->OnClickNoThanks();
      },
      "DecorationUnlockScreenButton", level);
}

CW_REGISTER_COMPONENT(UiEndLevelScreen);

}  // namespace cw
