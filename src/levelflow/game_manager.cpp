/*
 * Carries one level from its start screen to its stored result and the reload that follows. Start
 * reads the level number and SetNewLevel builds the level record; the player's start, or
 * SetNewLevel itself, then leads to startTheMiniGame. Win pays and stores, Skip stores without
 * paying, and Reload ends the round by switching scenes and destroying this object. The flags
 * started_, won_ and reloading_ guard these steps against repeats and are not lowered here, so a
 * new round needs a new GameManager. UI references come from MainUiScript and are refreshed each
 * frame.
 */
#include "levelflow/game_manager.h"

#include <utility>

#include "framework/coins/number_counter.h"
#include "framework/saving/main_user_data_saver.h"
#include "levelflow/crossfade_scenes.h"
#include "levelflow/game_assets.h"
#include "levelflow/level_kind.h"
#include "levelflow/main_ui_script.h"
#include "levelflow/session_hud.h"
#include "levelflow/session_ports.h"
#include "levelflow/win_photo.h"
#include "meta/endscreens/ui_end_level_screen.h"
#include "meta/endscreens/unlock_screen_ui_control.h"
#include "meta/photos/end_level_render_camera.h"
#include "meta/store/store_ui.h"
#include "platform/base/log.h"
#include "platform/camrig/camrig.h"
#include "platform/core/scene.h"
#include "platform/io/settings.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui.h"
#include "services/ads/ads_control.h"
#include "services/analytics/analytics_control.h"
#include "services/audio/audio_manager.h"
#include "services/progress/player_progress.h"
#include "services/publisher/vorn_sdk.h"

namespace cw {
namespace {

// Switches the label's parent when it has one, so the panel around the text goes with it; a label
// without a parent is switched itself.
void SetPanel(const Ref<Text>& label, bool on) {
  if (!label) return;
  Transform* panel = label->transform().parent();
  (panel != nullptr ? panel->gameObject() : label->gameObject()).SetActive(on);
}

}  // namespace

bool GameManager::IsVipLevelNow() {
  GameManager* gm = instance.get();
  return gm != nullptr && gm->currentLevelData && gm->currentLevelData->IsVipLevel();
}

// Listeners of GameWon are dropped here because the list is static and is not emptied when a
// GameManager is destroyed.
void GameManager::ResetStatics() {
  instance = Ref<GameManager>();
  GameWon.Clear();
}

bool GameManager::IsVip() const {
  return currentLevelData && currentLevelData->IsVipLevel();
}

void GameManager::Awake() {
  qel::game::MainUserDataSaver::DeleteSaveFilesIfOldVersion();
  // The first GameManager stays and a later one removes itself before it installs ports or copies
  // references. Reload therefore has to destroy the current object, or the one in the new scene
  // would give way to it.
  if (instance && instance.get() != this) {
    Destroy(&gameObject());
    return;
  }
  instance = Ref<GameManager>(this);
  if (transform().parent() == nullptr) DontDestroyOnLoad(gameObject());
  InstallSessionPorts();
  CopyUiReferences();
}

void GameManager::CopyUiReferences() {
  MainUiScript* ui = MainUiScript::Instance();
  // Without a UI the last references are kept rather than cleared, so users still test them before
  // use.
  if (ui == nullptr) return;
  CurrentLevelText = ui->CurrentLevelText;
  Money = ui->Money;
  GameWinUI = ui->GameWinUI;
  ShootBtn = ui->ShootBtn;
  colorAndTypeBubble = ui->colorAndTypeBubble;
  storeUI = ui->storeUI;
  shopRoom = ui->shopRoom;
}

void GameManager::Update() {
  CopyUiReferences();
}

void GameManager::OnDestroy() {
  UnsubscribeStoreUIEvents();
  VornCore::PauseGameMusicEvent().Remove(this, &GameManager::VornCore_PauseGameMusicEvent);
  // A duplicate destroyed by Awake also comes through here; the comparison keeps it from clearing
  // the surviving instance.
  if (instance.get() == this) instance = Ref<GameManager>();
}

void GameManager::Start() {
  StartRoutine(StartRoutine_());
}

Routine GameManager::StartRoutine_() {
  AdsControl::Instance().SetBanner(true);
  AnalyticsControl::Instance().AskConsentAtFirstLaunch();
  if (ShootBtn) ShootBtn->SetActive(false);
  // The order matters: the day number is worked out from CurrentLevel, and SetNewLevel builds its
  // record from the same number.
  CurrentLevel = LevelHelper::GetLevel();
  SetMoneyText();
  SessionHudPort* hud = SessionHudPort::Find();
  currentDayNumber = hud != nullptr ? hud->DayNumber(CurrentLevel) : 1;
  if (CurrentLevelText) CurrentLevelText->text = "Day " + std::to_string(currentDayNumber);
  VornCore::PauseGameMusicEvent().Add(this, &GameManager::VornCore_PauseGameMusicEvent);
  SetNewLevel();
  GameEnd = false;
  co_await Wait::NextFrame();
  SubscribeStoreUIEvents();
}

void GameManager::SubscribeStoreUIEvents() {
  StoreUI* ui = storeUI.get();
  if (ui == nullptr) return;
  // Update may replace storeUI at any frame. The object that received the handlers is remembered
  // so that they are removed from that one and not from its successor.
  subscribedStoreUI_ = storeUI;
  ui->onClickHome.Add(this, &GameManager::OnBackToHome);
  ui->onClickStoreHome.Add(this, &GameManager::OnBackToHome);
  ui->onClickPhotosWall.Add(this, &GameManager::SetOffForStoreUI);
  ui->onClickStoreButton.Add(this, &GameManager::SetOffForStoreUI);
}

void GameManager::UnsubscribeStoreUIEvents() {
  StoreUI* ui = subscribedStoreUI_.get();
  if (ui == nullptr) return;
  ui->onClickHome.Remove(this, &GameManager::OnBackToHome);
  ui->onClickStoreHome.Remove(this, &GameManager::OnBackToHome);
  ui->onClickPhotosWall.Remove(this, &GameManager::SetOffForStoreUI);
  ui->onClickStoreButton.Remove(this, &GameManager::SetOffForStoreUI);
  subscribedStoreUI_.reset();
}

// The start screen comes back once the camera is home again (the second custom blend).
void GameManager::OnBackToHome() {
  StoreUI* ui = storeUI.get();
  const float wait = ui != nullptr ? ui->GetBlendTime(1) : 0.0f;
  Ref<GameManager> self(this);
  // The conditions are tested when the delay ends, not when the button is pressed: a level
  // started, won or reloaded during the camera blend must not get the start screen back. The
  // captured Ref covers a manager destroyed in the meantime.
  Tweens::DelayedCall(wait,
                      [self] {
                        if (self && !self->started_ && !self->won_ && !self->reloading_)
                          self->SetOnForStoreUI();
                      })
      .SetUpdate(true)
      .SetTarget(*this);
}

// Clears away the start screen, the days bar and the store's bubble so that the message stands
// alone; the reason itself goes only to the log.
void GameManager::ShowNoLevel(const std::string& why) {
  Debug::LogWarning("GameManager: no level to play: " + why);
  if (SessionHudPort* hud = SessionHudPort::Find()) {
    hud->SetStartScreen(false);
    hud->SetDaysBar(false);
  }
  MainUiScript* ui = MainUiScript::Instance();
  if (ui != nullptr && ui->noLevelMessage) {
    ui->noLevelMessage->text = "No level is ready to play in this build yet.";
    ui->noLevelMessage->gameObject().SetActive(true);
  }
  if (StoreUI* store = storeUI.get()) {
    if (StoreUiCandleBubble* bubble = store->bubble.get()) bubble->gameObject().SetActive(false);
  }
}

void GameManager::SetNewLevel() {
  qel::audio::Manager::Instance().PlayBackgroundSound(qel::audio::Manager::Sound::Background, true);
  GameAssets* assets = GameAssets::Instance();
  SessionHudPort* hud = SessionHudPort::Find();
  if (assets == nullptr) {
    // An unplayable record stands in for a missing one, so code that reads currentLevelData finds
    // an object and startTheMiniGame refuses to start it.
    currentLevelData = std::make_shared<LevelData>();
    currentLevelData->playable = false;
    ShowNoLevel("the main scene has no level catalogue");
    return;
  }
  currentLevelData = std::make_shared<LevelData>(CurrentLevel, *assets, hud);
  if (!currentLevelData->playable) {
    ShowNoLevel(currentLevelData->problem);
    return;
  }
  if (hud != nullptr) hud->SetLevel(*currentLevelData);
  if (StoreUI* store = storeUI.get()) store->SetLevelData(StorePreview());
  SetPanel(CurrentLevelText, !IsVip());
  if (hud != nullptr) hud->ShowDay(CurrentLevel);
  if (!IsVip()) SetOnForStoreUI();
  // From level 1 on the method ends here and the level waits for the callback from the start
  // screen. Level 0 has no such wait and starts below at once, as does any level when there is no
  // HUD.
  if (CurrentLevel >= 1) {
    if (hud != nullptr) {
      Ref<GameManager> self(this);
      hud->SetInstruction(*currentLevelData, [self] {
        if (self) self->StartFromInstructions();
      });
      return;
    }
    Debug::LogWarning("GameManager: the main scene has no start screen; the level starts now");
  }
  Camera* camera = Camera::main();
  CameraBrain* brain =
      camera != nullptr ? camera->gameObject().GetComponent<CameraBrain>() : nullptr;
  // An enabled brain would go on driving the camera and override the pose set below. It is off
  // before the level starts and comes back after 2 seconds, counted in unscaled time.
  if (brain != nullptr) brain->SetEnabled(false);
  startTheMiniGame();
  if (camera != nullptr && transform().childCount() > 0) {
    // The first child of this object serves as a marker for the opening camera pose.
    Transform& pose = transform().GetChild(0);
    camera->transform().SetPositionAndRotation(pose.position(), pose.rotation());
  }
  if (brain != nullptr) {
    Ref<CameraBrain> brainRef(brain);
    Tweens::DelayedCall(2.0f,
                        [brainRef] {
                          if (brainRef) brainRef->SetEnabled(true);
                        })
        .SetUpdate(true)
        .SetTarget(*this);
  }
}

void GameManager::StartFromInstructions() {
  // Checked before the ad is requested, so a second press brings neither another interstitial nor
  // another start.
  if (started_ || won_ || reloading_) return;
  std::string placement = LevelTypeName(currentLevelData->levelType) + " Start Button";
  if (LevelData::isThatAnRvLevel) placement = "VIP LEVEL " + placement;
  // The callback is empty and the level starts right after the request, so the start does not
  // depend on how the ad ends. For a VIP level the placement reads "VIP LEVEL ", the type's name,
  // then " Start Button".
  AdsControl::Instance().OnInterstitial(placement, {});
  startTheMiniGame();
}

void GameManager::startTheMiniGame() {
  if (started_ || !currentLevelData || !currentLevelData->playable) return;
  // Set before anything else is called, so that a nested or repeated call stops at the test above.
  started_ = true;
  AnalyticsControl::Instance().StartLevel(CurrentLevel, currentLevelData->rvLevelIndex);
  SessionHudPort* hud = SessionHudPort::Find();
  if (hud != nullptr) hud->SetDaysBar(false);
  const LevelKind* kind = currentLevelData->Kind();
  if (kind != nullptr && kind->start.mode == LevelStart::Mode::OwnScene) {
    StartLevelInOwnScene(kind->start);
  } else {
    StartLevelInMainScene();
  }
  if (StoreUI* store = storeUI.get()) store->SetOff();
  if (GameObject* room = shopRoom.get()) room->SetActive(false);
  if (hud != nullptr) hud->SetStartScreen(false);
  SetPanel(CurrentLevelText, false);
}

void GameManager::StartLevelInMainScene() {
  if (currentLevelData->levelTemplate == nullptr) return;
  GameObject& level = currentLevelData->levelTemplate->Instantiate();
  // Kept for the win photo, which looks for its view in this object. A level in its own scene does
  // not pass through here, so the photo code must cope with an empty reference.
  levelObject_ = Ref<GameObject>(level);
}

// A level in its own scene: the switcher fades out and loads the kind's scene; this object,
// the UI, the catalogue and the switcher survive, and the scene's builder reads the record.
void GameManager::StartLevelInOwnScene(const LevelStart& start) {
  CrossfadeScenes* fader = CrossfadeScenes::Instance();
  if (fader == nullptr) {
    Debug::LogError("GameManager: no scene switcher; '" + start.scene + "' is not loaded");
    return;
  }
  // This only begins the switch: the call returns while the fade is still running, and
  // startTheMiniGame goes on to hide the store and the start screen.
  fader->SwitchScene(start.scene, start.fadeColor, start.fadeSeconds);
}

void GameManager::Win(StarsUiData starsUiData, int NumberOfCoins) {
  // Skip raises won_ as well, so a win reported after a skip pays nothing.
  if (won_ || reloading_) {
    Debug::LogWarning("GameManager: Win was reported again; ignored");
    return;
  }
  won_ = true;
  GameWon.Invoke();
  if (EndLevelRenderCamera* view = WinPhoto::ViewOf(levelObject_.get())) view->OnGameWon();
  StartRoutine(PhotoRoutine());
  // A VIP level adds 500 on top of the level's own coins: 120 becomes 620. The sum is fixed here,
  // and the end screen and the balance both receive it. The photo and the end screen run as two
  // separate coroutines, so neither waits for the other.
  StartRoutine(WinRoutine(starsUiData, NumberOfCoins + (IsVip() ? 500 : 0)));
}

Routine GameManager::PhotoRoutine() {
  co_await Wait::Seconds(kPhotoDelaySeconds);
  // The level may turn its photo view towards the candle at that moment; take it after.
  co_await Wait::NextFrame();
  TakeWinPhoto();
}

bool GameManager::TakeWinPhoto() {
  if (!currentLevelData) return false;
  return photo_.Take(*currentLevelData, levelObject_.get());
}

// What the end of this level stores, together: the level advance (not for a
// VIP level), the type's counter and the VIP entry used up.
std::vector<PlayerPrefs::IntWrite> GameManager::LevelEndWrites() const {
  std::vector<PlayerPrefs::IntWrite> writes;
  // CurrentLevel itself is left unchanged: finishing level 7 writes 8 while the member stays 7, so
  // calling this again gives the same level entry and not a further advance. A VIP level leaves
  // the stored level where it was.
  if (!IsVip()) writes.emplace_back(PlayerProgress::kLevelKey, CurrentLevel + 1);
  if (currentLevelData) {
    if (auto advance = currentLevelData->CounterAdvance()) writes.push_back(*advance);
    if (auto use = currentLevelData->VipEntryUse()) writes.push_back(*use);
  }
  return writes;
}

Routine GameManager::WinRoutine(StarsUiData starsUiData, int coins) {
  co_await Wait::Seconds(1.0f);
  if (GameWinUI) {
    GameWinUI->SetActive(true);
    if (auto* screen = GameWinUI->GetComponentInChildren<UiEndLevelScreen>(true)) {
      // The screen shows the balance before the reward and counts up to it.
      screen->rewardAlreadyStored = coins;
      // The stored reward must be set before Init, which starts the screen with the coins.
      screen->Init(starsUiData, coins);
    }
  }
  if (Camera* camera = Camera::main()) camera->SetEnabled(false);
  AnalyticsControl& analytics = AnalyticsControl::Instance();
  analytics.EndLevel(CurrentLevel, currentLevelData->rvLevelIndex);
  // The reward goes into the balance in the same transaction as the level
  // advance: a kill at any moment of the end screens loses neither, and the
  // screens only add what a rewarded video earns on top.
  if (!PlayerProgress::AddMoney(coins, LevelEndWrites())) {
    Debug::LogError("GameManager: the level's end could not be stored; the game goes on");
  }
  // Reports the level just finished, since CurrentLevel has not moved. A VIP level is left out
  // because it did not advance the player.
  if (!IsVip()) analytics.LevelUp(CurrentLevel);
  UnlockScreenUiControl::Instance().HandleUnlock();
}

void GameManager::Skip() {
  if (won_ || reloading_) return;
  // Raised before the writes, so that a Win arriving later cannot store the level's end a second
  // time. The writes are the same as for a win but without coins, and a failure is logged without
  // holding up the reload.
  won_ = true;
  if (!PlayerPrefs::SetIntsTogether(LevelEndWrites())) {
    Debug::LogError("GameManager: the skip could not be stored; the game goes on");
  }
  Reload("Skip");
}

void GameManager::Reload(const std::string& name) {
  if (reloading_) {
    Debug::LogWarning("GameManager: a reload is already running; '" + name + "' is ignored");
    return;
  }
  // Stays raised until this object is gone; from here on starting, winning and skipping are all
  // refused.
  reloading_ = true;
  qel::audio::Manager& audio = qel::audio::Manager::Instance();
  audio.PlayBackgroundSound(qel::audio::Manager::Sound::Background, false);
  audio.PlaySoundLoop(qel::audio::Manager::Sound::BurningCandle, false);
  Ref<GameManager> self(this);
  // The scene change waits for the ad's callback. By then the manager may have been destroyed,
  // hence the test of the captured Ref before anything is touched.
  AdsControl::Instance().OnInterstitial(name, [self] {
    if (!self) return;
    qel::audio::Manager::Instance().Reset();
    if (CrossfadeScenes* fader = CrossfadeScenes::Instance()) {
      fader->SwitchScene(CrossfadeScenes::SceneName::Game, 0.4f);
    } else {
      SceneManager::LoadScene("Game");
    }
    // The fade runs as a coroutine of the switcher, not of this object, so destroying the manager
    // here does not cut it short.
    Destroy(&self->gameObject());
  });
}

void GameManager::SetMoneyText() {
  if (!Money) return;
  const int money = PlayerProgress::Money();
  Money->text = std::to_string(money);
  // A counting label starts from the balance instead of counting up to it.
  if (auto* counter = Money->gameObject().GetComponent<qel::coin::NumberCounter>()) {
    counter->SetDirectly(money);
  }
}

void GameManager::SetOnForStoreUI() {
  SessionHudPort* hud = SessionHudPort::Find();
  if (hud == nullptr) return;
  hud->SetStartScreen(true);
  // VIP levels are not part of the day count, so the days bar and the day label are left as they
  // are.
  if (!LevelData::isThatAnRvLevel) {
    hud->SetDaysBar(true);
    SetPanel(CurrentLevelText, true);
  }
}

void GameManager::SetOffForStoreUI() {
  SessionHudPort* hud = SessionHudPort::Find();
  if (hud == nullptr) return;
  hud->SetStartScreen(false);
  if (!LevelData::isThatAnRvLevel) {
    hud->SetDaysBar(false);
    SetPanel(CurrentLevelText, false);
  }
}

void GameManager::VornCore_PauseGameMusicEvent(bool pauseMusic) {
  qel::audio::Manager& audio = qel::audio::Manager::Instance();
  if (pauseMusic) {
    // The pause resets the audio manager instead of holding the track, so resuming asks for the
    // background sound anew.
    audio.Reset();
  } else {
    audio.PlayBackgroundSound(qel::audio::Manager::Sound::Background, true);
  }
}

CandlePreview GameManager::StorePreview() const {
  CandlePreview preview;
  if (!currentLevelData) return preview;
  const LevelKind* kind = currentLevelData->Kind();
  if (kind != nullptr && kind->storePreview) preview = kind->storePreview(*currentLevelData);
  // Colours supplied by the kind are discarded: the preview shows the level's own wax colours in
  // their order, and none if the level has none.
  preview.colors.clear();
  for (const LevelColorData& wax : currentLevelData->waxColor) {
    preview.colors.push_back(wax.colorData);
  }
  return preview;
}

std::string GameManager::EndLevelTitle() const {
  return currentLevelData ? currentLevelData->EndLevelTitle : std::string();
}

EndScreenFamily GameManager::EndScreen() const {
  // Without a record or a registered kind the Diy family is used, so callers get a valid value
  // even before a level is built.
  const LevelKind* kind = currentLevelData ? currentLevelData->Kind() : nullptr;
  return kind != nullptr ? kind->endScreen : EndScreenFamily::Diy;
}

bool GameManager::IsEndOfTheDay() const {
  SessionHudPort* hud = SessionHudPort::Find();
  return hud != nullptr && hud->IsEndOfTheDay(CurrentLevel);
}

void GameManager::HideOptionsPanel() {
  if (SessionHudPort* hud = SessionHudPort::Find()) hud->HideOptionsPanel();
}

void GameManager::ShowOptionsPanel() {
  if (SessionHudPort* hud = SessionHudPort::Find()) hud->ShowOptionsPanel();
}

const UnlockItemsDataHolder* GameManager::UnlockItems() const {
  GameAssets* assets = GameAssets::Instance();
  // The pointer leads into the catalogue and follows its current variant, so fetch it when needed
  // instead of keeping it; null means there is no catalogue.
  return assets != nullptr ? &assets->UnlockItemsData() : nullptr;
}

CW_REGISTER_COMPONENT(GameManager);

}  // namespace cw
