#pragma once
// The chain of screens shown after a won level.

#include <functional>
#include <vector>

namespace cw {

enum class EndScreenType { GameEndScreen = 0, UnlockScreen = 1, DayScreen = 2, RVGameScreen = 3 };

// A screen that can stand in the chain.
class IEndScreen {
 public:
  virtual ~IEndScreen() = default;
  virtual void ShowEndScreen() = 0;
  // `action` runs when the player leaves this screen.
  virtual void ConnectEndAction(std::function<void()> action) = 0;
};

struct EndScreenData {
  EndScreenType endScreenType;
  IEndScreen* endScreen;
  int GetPriority() const;
  static int PriorityOf(EndScreenType type);
};

// Shows the screens one after another, highest priority first. Holds the
// screens only for the chain's life (one level end); the screens are children
// of the win canvas, which outlives it.
class EndScreenProcessor {
 public:
  std::vector<EndScreenData> endScreens;
  int currentIndex = 0;
  std::vector<std::function<void()>> EndScreensDone;
  std::function<void()> rateUsAction;

  void AddEndScreen(EndScreenType type, IEndScreen* screen);
  void ShowNext();
  bool HasNext() const;
  void AddRateUs(std::function<void()> action);
  // Shows the rate-us button when the current screen is the last one.
  void ShowIfRateUs();
  const EndScreenData* CurrentEndScreen() const;
  // True once the last screen was left.
  bool done() const noexcept { return done_; }

 private:
  bool done_ = false;
};

}  // namespace cw
