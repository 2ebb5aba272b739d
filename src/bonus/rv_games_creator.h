#pragma once
// The bonus-game coordinator. It stands last in the end-of-level chain on the
// levels the catalogue marks: it shows the offer, and when the rewarded video has
// paid it carries itself into the bonus game's scene, starts the game there and,
// when the player leaves the reward screen, reloads the regular game.
//
// It lives in the main scene; for the switch it survives exactly one scene load
// and then belongs to the bonus scene, which the reload back destroys.

#include <functional>
#include <string>
#include <string_view>

#include "bonus/rv_game_type.h"
#include "framework/events/callback_list.h"
#include "framework/patterns/singleton_mono.h"
#include "levelflow/level_records.h"
#include "meta/endscreens/end_screen.h"
#include "platform/core/ref.h"

namespace cw {

class RVGameManagerBase;
class RVPopUp;

class RVGamesCreator : public qel::patterns::SingletonMono<RVGamesCreator>, public IEndScreen {
  CW_COMPONENT(RVGamesCreator)

 public:
  RVGamesCreator() = default;
  RVGamesCreator(const RVGamesCreator&) = default;

  Ref<RVGameManagerBase> CurrentRVGame;
  std::string CurrentRVType;  // the registered class name of the running game's manager
  // Raised with the manager's class name when a bonus game is declined or ends.
  CallbackList<std::string> RVGameDeclinedOrEnded;
  Ref<RVPopUp> rvPopUp;

  // False on a VIP level; otherwise whether the active list offers a playable game after it.
  bool HasRV(int level) const;
  // The first entry for the level whose game is playable here, or nullptr.
  const RVLevelData* GetRVLevelData(int level) const;
  void InitEndRVPopUp(int currentLevel);

  void ShowEndScreen() override;
  void ConnectEndAction(std::function<void()> action) override;

  // Offers a bonus game inside the current scene.
  void PopRVGameOption(RVGameType type);
  void StartRVGameFromAnotherScene(RVGameType type);
  void OnSceneStartedLoading();
  void OnSceneLoadedRVScene();

  // The registered class name of the game's manager; empty (logged) outside 1..4.
  static std::string_view GetRVGameType(RVGameType type);
  // Starts the scene's manager of that class. A scene without one goes back to the regular
  // game (a manager made here would have none of the scene's objects).
  void SetRVGame(std::string_view managerClass);
  // The first manager of that class in the scene (inactive ones included), or nullptr.
  RVGameManagerBase* GetRVGameInstance(std::string_view managerClass) const;

  // The bonus game was won: reported, and the scene's reward screen comes up. Without a
  // reward screen the reward is credited here and the regular game reloads. Once.
  void EndGameplay();
  // Back to the regular game; once, however often it is asked.
  void ReloadRegularGame();
  void MakeGameEndLose() { ReloadRegularGame(); }

  // Offers answered so far (stored "rvID").
  static int GetRvID();
  static void IncrementRvID();
  RVPopUp* GetRVPopUp() const;

  // The coins a bonus game pays when its scene has no reward screen.
  static constexpr int kRewardWithoutScreen = 100;

  RVGameType selectedGameType() const noexcept { return _selectedGameType; }
  bool isRVOnAnotherScene() const noexcept { return _isRVOnAnotherScene; }
  bool returning() const noexcept { return returning_; }

 protected:
  void OnDestroy() override;

 private:
  void Unsubscribe();

  RVGameType _selectedGameType = RVGameType::None;
  bool _isRVOnAnotherScene = false;
  bool ended_ = false;
  bool returning_ = false;
  bool switching_ = false;
};

}  // namespace cw
