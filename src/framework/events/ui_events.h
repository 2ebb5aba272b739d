#pragma once
// UI events: screens, elements, progress bars, the loading screen and ranking.

#include <string>

#include "framework/events/game_event.h"
#include "framework/events/player_type.h"
#include "framework/ui/screen_code.h"

namespace cw {

// Two payload forms under one key.
class Qel_Events_UI_SetScreenEvent : public Qel_Events_TypedEvent<Qel_Events_UI_SetScreenEvent> {
 public:
  static void Send(ScreenCode screenCode) { SendValues(screenCode); }
  static void Send(ScreenCode screenCode, float time) { SendValues(screenCode, time); }
};

class Qel_Events_UI_SetActiveUIElementEvent
    : public Qel_Events_TypedEvent<Qel_Events_UI_SetActiveUIElementEvent> {
 public:
  static void Send(std::string elementID, bool isActive) {
    SendValues(std::move(elementID), isActive);
  }
};

class Qel_Events_UI_ProgressBarFillEvent
    : public Qel_Events_TypedEvent<Qel_Events_UI_ProgressBarFillEvent> {
 public:
  static void Send(std::string elementID, float ratio, int index) {
    SendValues(std::move(elementID), ratio, index);
  }
};

class Qel_Events_Ranking_RankingEvent
    : public Qel_Events_TypedEvent<Qel_Events_Ranking_RankingEvent> {
 public:
  static void Send(PlayerType playerType, float ratio) { SendValues(playerType, ratio); }
};

class Qel_Events_LoadingScreen_InitializeLoadingScreenEvent
    : public Qel_Events_TypedEvent<Qel_Events_LoadingScreen_InitializeLoadingScreenEvent> {
 public:
  static void Send() { SendValues(); }
};

class Qel_Events_LoadingScreen_ProgressLoadingScreenEvent
    : public Qel_Events_TypedEvent<Qel_Events_LoadingScreen_ProgressLoadingScreenEvent> {
 public:
  static void Send(float ratio) { SendValues(ratio); }
};

}  // namespace cw
