/*
 * Tells the interface what to show: screens, element visibility, bar fill, ranking and loading
 * progress. Arguments are packed by exact type and order, and the receiving handler must declare
 * the same list. Strings are moved into the payload, so handlers read them as std::string.
 */
#pragma once
// UI events: screens, elements, progress bars, the loading screen and ranking.

#include <string>

#include "framework/events/game_event.h"
#include "framework/events/player_type.h"
#include "framework/ui/screen_code.h"

namespace cw {

namespace qel::events::ui {

// Two payload forms under one key.
class SetScreenEvent : public TypedEvent<SetScreenEvent> {
 public:
  static void Send(ScreenCode screenCode) { SendValues(screenCode); }
  // A handler taking only (ScreenCode) is skipped for this form, so a listener that must react to
  // both forms subscribes one handler for each.
  static void Send(ScreenCode screenCode, float time) { SendValues(screenCode, time); }
};

class SetActiveUIElementEvent : public TypedEvent<SetActiveUIElementEvent> {
 public:
  static void Send(std::string elementID, bool isActive) {
    SendValues(std::move(elementID), isActive);
  }
};

class ProgressBarFillEvent : public TypedEvent<ProgressBarFillEvent> {
 public:
  // Order matters as much as type: a handler declared (const std::string&, int, float) compiles
  // but is not called.
  static void Send(std::string elementID, float ratio, int index) {
    SendValues(std::move(elementID), ratio, index);
  }
};

}  // namespace qel::events::ui

namespace qel::events::ranking {

class RankingEvent : public TypedEvent<RankingEvent> {
 public:
  static void Send(PlayerType playerType, float ratio) { SendValues(playerType, ratio); }
};

}  // namespace qel::events::ranking

namespace qel::events::loading_screen {

class InitializeLoadingScreenEvent : public TypedEvent<InitializeLoadingScreenEvent> {
 public:
  static void Send() { SendValues(); }
};

class ProgressLoadingScreenEvent : public TypedEvent<ProgressLoadingScreenEvent> {
 public:
  static void Send(float ratio) { SendValues(ratio); }
};

}  // namespace qel::events::loading_screen

}  // namespace cw
