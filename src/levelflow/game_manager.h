#pragma once
// The session controller: builds the level record, shows the start screen,
// starts the level, takes its one win, runs the end screens and reloads the
// main scene for the next level.

#include <memory>
#include <string>

#include "framework/events/callback_list.h"
#include "hud/stars_ui_data.h"
#include "levelflow/level_data.h"
#include "levelflow/win_photo.h"
#include "meta/meta_session.h"
#include "meta/store/candle_preview.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace cw {

class EndLevelRenderCamera;
struct LevelStart;
class StoreUI;
class Text;

class GameManager : public Component, public MetaSession {
  CW_COMPONENT(GameManager)

 public:
  GameManager() = default;
  GameManager(const GameManager&) = default;

  static inline Ref<GameManager> instance;
  static inline CallbackList<> GameWon;

  int CurrentLevel = 0;
  int currentDayNumber = 1;
  std::shared_ptr<LevelData> currentLevelData;
  Ref<Text> CurrentLevelText;
  Ref<Text> Money;
  Ref<GameObject> GameWinUI;
  Ref<GameObject> ShootBtn;
  Ref<GameObject> colorAndTypeBubble;
  Ref<StoreUI> storeUI;
  Ref<GameObject> shopRoom;
  bool GameEnd = false;

  // Seconds between the win and the photo of the candle.
  static constexpr float kPhotoDelaySeconds = 0.5f;

  // The one report of a won level; a second call is logged and ignored.
  void Win(StarsUiData starsUiData, int NumberOfCoins);
  void Skip();
  // Ends the level: an interstitial at `name`, then the main scene again. Once.
  void Reload(const std::string& name) override;
  void SetMoneyText();
  void SetOnForStoreUI();
  void SetOffForStoreUI();
  void startTheMiniGame();
  void VornCore_PauseGameMusicEvent(bool pauseMusic);
  // Photographs the won level's candle for the photo wall, once per level; false when no
  // photo was taken (logged, or a kind that takes none). The win goes on either way.
  bool TakeWinPhoto();

  // True once the level was won, skipped or is reloading.
  bool hasWon() const noexcept { return won_; }
  bool isReloading() const noexcept { return reloading_; }
  // True once the level itself was started.
  bool levelStarted() const noexcept { return started_; }
  bool photoTaken() const noexcept { return photo_.taken(); }
  // The level object made by startTheMiniGame (empty for levels in their own scene).
  GameObject* levelObject() const { return levelObject_.get(); }
  // Is the running level a VIP level (the one test everything uses).
  static bool IsVipLevelNow();

  static void ResetStatics();

  // What the end screens and the store ask (MetaSession).
  int RunningLevel() const override { return CurrentLevel; }
  int CurrentDayNumber() const override { return currentDayNumber; }
  bool IsVipLevel() const override { return IsVip(); }
  std::string EndLevelTitle() const override;
  EndScreenFamily EndScreen() const override;
  bool IsEndOfTheDay() const override;
  void HideOptionsPanel() override;
  void ShowOptionsPanel() override;
  const UnlockItemsDataHolder* UnlockItems() const override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void CopyUiReferences();
  // Starts the level of the record: in the main scene or in the kind's own scene.
  void StartLevelInMainScene();
  void StartLevelInOwnScene(const LevelStart& start);
  void SetNewLevel();
  void StartFromInstructions();
  void ShowNoLevel(const std::string& why);
  Routine StartRoutine_();
  Routine WinRoutine(StarsUiData starsUiData, int coins);
  std::vector<PlayerPrefs::IntWrite> LevelEndWrites() const;
  Routine PhotoRoutine();
  void SubscribeStoreUIEvents();
  void UnsubscribeStoreUIEvents();
  void OnBackToHome();
  bool IsVip() const;
  // What the store's bubble shows for this level.
  CandlePreview StorePreview() const;

  bool won_ = false;
  bool reloading_ = false;
  bool started_ = false;
  WinPhoto photo_;
  Ref<GameObject> levelObject_;
  Ref<StoreUI> subscribedStoreUI_;
};

}  // namespace cw
