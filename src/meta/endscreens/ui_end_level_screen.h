#pragma once
// The win canvas: builds the chain of end screens for the level just won and
// reloads the game when the player leaves the last one.

#include <memory>

#include "hud/stars_ui_data.h"
#include "meta/endscreens/end_screen.h"
#include "platform/core/object.h"

namespace cw {

class UIEndLevelPerType;
class UIEndDayScreen;

class UiEndLevelScreen : public Component {
  CW_COMPONENT(UiEndLevelScreen)

 public:
  UiEndLevelScreen() = default;
  UiEndLevelScreen(const UiEndLevelScreen&) = default;

  Ref<UIEndLevelPerType> diyType;
  Ref<UIEndLevelPerType> runnerType;
  Ref<UIEndLevelPerType> candleShape;
  Ref<GameObject> decorationUnlockScreen;
  Ref<UIEndDayScreen> uIEndDayScreen;
  Ref<GameObject> rateUsButton;  // its parent object is what is shown

  // Coins of the reward that are already in the stored balance (the session
  // stores the reward with the level's end); the reward screen adds only
  // what goes beyond them. Set before Init.
  int rewardAlreadyStored = 0;

  void Init(StarsUiData starsUiData, int NumberOfCoins);
  void OnScreensDone();
  void OnClickNoThanks();
  void OnClickCollect();
  bool IsDayEnded() const;

  const EndScreenProcessor* processor() const { return _endScreenProcessor.get(); }
  int currentLevel() const noexcept { return _currentLevel; }

  // The bonus-game offer after a level: the screen that offers it, prepared for that level, or
  // nullptr when none is offered. Installed by the bonus games.
  static inline std::function<IEndScreen*(int level)> bonusOffer;

 private:
  std::shared_ptr<EndScreenProcessor> _endScreenProcessor = std::make_shared<EndScreenProcessor>();
  int _currentLevel = 0;
};

}  // namespace cw
