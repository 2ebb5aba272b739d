/*
 * Keeps the end screens sorted by priority and moves along them each time one reports that the
 * player left it. The first entry counts as already showing, because currentIndex starts at 0 and
 * adding a screen does not show it. ShowNext therefore begins with the second entry, and after the
 * last one it tells the EndScreensDone listeners, once.
 */
#include "meta/endscreens/end_screen.h"

#include <utility>

namespace cw {

int EndScreenData::PriorityOf(EndScreenType type) {
  switch (type) {
    case EndScreenType::GameEndScreen: return 500;
    case EndScreenType::UnlockScreen: return 400;
    case EndScreenType::DayScreen: return 300;
    case EndScreenType::RVGameScreen: return 100;
  }
  return 0;
}

int EndScreenData::GetPriority() const {
  return PriorityOf(endScreenType);
}

void EndScreenProcessor::AddEndScreen(EndScreenType type, IEndScreen* screen) {
  EndScreenData data{type, screen};
  // The callback holds a plain pointer to this processor, so the processor must stay alive for as
  // long as the screen can call back.
  screen->ConnectEndAction([this] { ShowNext(); });
  auto it = endScreens.begin();
  while (it != endScreens.end() && it->GetPriority() > data.GetPriority()) ++it;
  endScreens.insert(it, data);
}

bool EndScreenProcessor::HasNext() const {
  return currentIndex + 1 < static_cast<int>(endScreens.size());
}

void EndScreenProcessor::ShowNext() {
  // A late press after the end must not notify the listeners twice.
  if (done_) return;
  if (HasNext()) {
    ++currentIndex;
    // Runs after the index has moved, since it tests whether the new current screen is the last.
    ShowIfRateUs();
    endScreens[static_cast<std::size_t>(currentIndex)].endScreen->ShowEndScreen();
    return;
  }
  done_ = true;
  const auto listeners = EndScreensDone;
  for (const auto& listener : listeners) {
    if (listener) listener();
  }
}

void EndScreenProcessor::ShowIfRateUs() {
  if (rateUsAction && currentIndex + 1 == static_cast<int>(endScreens.size())) rateUsAction();
}

void EndScreenProcessor::AddRateUs(std::function<void()> action) {
  rateUsAction = std::move(action);
  // A chain of one screen gets no ShowNext that lands on a last screen, so the action runs here.
  // Add the screens first, or the size tested is not the final one.
  if (endScreens.size() == 1 && rateUsAction) rateUsAction();
}

const EndScreenData* EndScreenProcessor::CurrentEndScreen() const {
  if (currentIndex < 0 || currentIndex >= static_cast<int>(endScreens.size())) return nullptr;
  return &endScreens[static_cast<std::size_t>(currentIndex)];
}

}  // namespace cw
