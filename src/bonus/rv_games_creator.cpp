/*
 * Takes a bonus game from the offer to the return. InitEndRVPopUp prepares the popup for a level;
 * a paid answer calls StartRVGameFromAnotherScene, and once the new scene has loaded, SetRVGame
 * finds its manager and starts it. The manager reports back through EndGameplay and
 * ReloadRegularGame. PopRVGameOption instead starts a manager that is already in the current
 * scene. The flags switching_, ended_ and returning_ keep repeated calls from doing a step twice.
 */
#include "bonus/rv_games_creator.h"

#include <vector>

#include "bonus/rv_game_manager_base.h"
#include "bonus/rv_pop_up.h"
#include "framework/events/ui_events.h"
#include "framework/ui/ui_manager.h"
#include "levelflow/crossfade_scenes.h"
#include "levelflow/game_assets.h"
#include "levelflow/game_manager.h"
#include "levelflow/main_ui_script.h"
#include "meta/store/coins_helper.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/io/settings.h"
#include "services/analytics/analytics_control.h"

namespace cw {
namespace {

constexpr const char* kRvIdKey = "rvID";

bool IsPlayable(const RVLevelData& data) {
  // The number is checked before it is cast. A valid type still needs its scene, which is looked
  // up under the game's name.
  if (!IsRVGameType(data.rvGameType)) return false;
  return SceneManager::IsRegistered(RVGameTypeName(static_cast<RVGameType>(data.rvGameType)));
}

}  // namespace

int RVGamesCreator::GetRvID() {
  return PlayerPrefs::GetInt(kRvIdKey, 0);
}

void RVGamesCreator::IncrementRvID() {
  if (!PlayerPrefs::SetInt(kRvIdKey, GetRvID() + 1)) {
    Debug::LogError("RVGamesCreator: could not store \"rvID\"; the game goes on");
  }
}

const RVLevelData* RVGamesCreator::GetRVLevelData(int level) const {
  GameAssets* assets = GameAssets::Instance();
  if (assets == nullptr) return nullptr;
  for (const RVLevelData& data : assets->RvMiniGameLevelData()) {
    if (data.level != level) continue;
    // An unplayable entry does not end the search: a later entry for the same level can still be
    // returned.
    if (IsPlayable(data)) return &data;
    // An entry of a game this build cannot play is passed over, not offered.
    Debug::LogWarning("RVGamesCreator: the bonus game " + std::to_string(data.rvGameType) +
                      " after level index " + std::to_string(level) + " is not playable");
  }
  return nullptr;
}

bool RVGamesCreator::HasRV(int level) const {
  if (GameManager::IsVipLevelNow()) return false;
  return GetRVLevelData(level) != nullptr;
}

RVPopUp* RVGamesCreator::GetRVPopUp() const {
  return rvPopUp.get();
}

void RVGamesCreator::InitEndRVPopUp(int currentLevel) {
  const RVLevelData* data = GetRVLevelData(currentLevel);
  RVPopUp* popUp = GetRVPopUp();
  // With no playable entry or no popup, nothing is changed, and handlers from an earlier offer
  // stay connected.
  if (data == nullptr || popUp == nullptr) return;
  const auto type = static_cast<RVGameType>(data->rvGameType);
  popUp->Init(type, currentLevel);
  // A fresh chain: the answers of an earlier offer lead nowhere now.
  popUp->OnAdRewarded.Clear();
  popUp->OfferDeclined.Clear();
  Ref<RVGamesCreator> self(this);
  // The type is captured by value, so the answer starts the game that was offered, without another
  // look at the level list.
  popUp->OnAdRewarded.Add(this, [self, type] {
    if (self) self->StartRVGameFromAnotherScene(type);
  });
}

void RVGamesCreator::ShowEndScreen() {
  if (RVPopUp* popUp = GetRVPopUp()) {
    popUp->Show();
  } else {
    Debug::LogError("RVGamesCreator: there is no offer popup", this);
  }
}

void RVGamesCreator::ConnectEndAction(std::function<void()> action) {
  // The action joins the handlers already on the list. It has to be connected after
  // InitEndRVPopUp, which clears that list and would drop it.
  if (RVPopUp* popUp = GetRVPopUp()) popUp->OfferDeclined.Add(this, std::move(action));
}

void RVGamesCreator::PopRVGameOption(RVGameType type) {
  RVPopUp* popUp = GetRVPopUp();
  // GetRVGameType logs a type that has no manager, so a bad type leaves a message and opens no
  // popup.
  if (popUp == nullptr || GetRVGameType(type).empty()) return;
  popUp->Init(type, PlayerPrefs::GetInt("Level", 0));
  popUp->Show();
  // False makes ReloadRegularGame stop after raising its event: the game runs in the current
  // scene, so there is no other scene to return from.
  _isRVOnAnotherScene = false;
  Ref<RVGamesCreator> self(this);
  Ref<RVPopUp> pop(popUp);
  // Each offer adds its own handlers. Without the clearing, a second offer would also run the
  // answer of the first and start that game too.
  popUp->OnAdRewarded.Clear();
  popUp->OnAdRewarded.Add(this, [self, pop, type] {
    if (!self) return;
    self->SetRVGame(GetRVGameType(type));
    if (pop) pop->Hide();
  });
  popUp->OfferDeclined.Clear();
  popUp->OfferDeclined.Add(this, [self, pop] {
    if (pop) pop->Hide();
    if (self) self->RVGameDeclinedOrEnded.Invoke(self->CurrentRVType);
  });
}

void RVGamesCreator::StartRVGameFromAnotherScene(RVGameType type) {
  // A second request during a switch would subscribe the scene handlers again and ask for another
  // scene, so it is dropped until OnSceneLoadedRVScene clears the flag.
  if (switching_ || GetRVGameType(type).empty()) return;
  CrossfadeScenes* fader = CrossfadeScenes::Instance();
  if (fader == nullptr) {
    Debug::LogError("RVGamesCreator: no scene switcher; the bonus game cannot start", this);
    return;
  }
  switching_ = true;
  // Detached first, so that this object alone is kept across the load and does not hang under a
  // parent of the old scene.
  transform().SetParent(nullptr);
  DontDestroyOnLoad(gameObject());
  _selectedGameType = type;
  _isRVOnAnotherScene = true;
  // Both handlers are in place before the switch is asked for, so an event raised during
  // SwitchScene is not missed. Each removes itself when it runs, which keeps later scene changes,
  // such as the reload, from running it again.
  CrossfadeScenes::SceneLoaded.Add(this, &RVGamesCreator::OnSceneLoadedRVScene);
  CrossfadeScenes::SceneStartedLoading.Add(this, &RVGamesCreator::OnSceneStartedLoading);
  fader->SwitchScene(std::string(RVGameTypeName(type)), Color::black(), 0.4f);
}

void RVGamesCreator::OnSceneStartedLoading() {
  CrossfadeScenes::SceneStartedLoading.Remove(this, &RVGamesCreator::OnSceneStartedLoading);
  // The bonus scene brings its own UI manager with its reward screen.
  if (!qel::ui::UIManager::IsNull()) Destroy(&qel::ui::UIManager::Instance().gameObject());
  // The regular game's UI (its HUD, money and win canvas) stays behind, hidden, until the
  // reload replaces it: the bonus scene shows only its own.
  if (MainUiScript* ui = MainUiScript::Instance()) ui->gameObject().SetActive(false);
}

void RVGamesCreator::OnSceneLoadedRVScene() {
  CrossfadeScenes::SceneLoaded.Remove(this, &RVGamesCreator::OnSceneLoadedRVScene);
  switching_ = false;
  if (Scene* scene = SceneManager::GetActiveScene()) {
    SceneManager::MoveGameObjectToScene(gameObject(), *scene);
  }
  SetRVGame(GetRVGameType(_selectedGameType));
  AnalyticsControl::Instance().StartRVLevel(PlayerPrefs::GetInt("Level", 0), _selectedGameType);
}

// The strings must equal what ClassName() gives for the managers, since GetRVGameInstance compares
// the two. A renamed manager class would no longer be found, and SetRVGame would turn back to the
// regular game.
std::string_view RVGamesCreator::GetRVGameType(RVGameType type) {
  switch (type) {
    case RVGameType::Blowing:
      return "BlowingGameManager";
    case RVGameType::Smoothing:
      return "RV_SmoothingGameManager";
    case RVGameType::CarvingSwipe:
      return "RV_CarvingGameManager";
    case RVGameType::Melting:
      return "MeltingGameManager";
    case RVGameType::None:
      break;
  }
  Debug::LogError("RVGamesCreator: no bonus game for type " +
                  std::to_string(static_cast<int>(type)));
  return {};
}

RVGameManagerBase* RVGamesCreator::GetRVGameInstance(std::string_view managerClass) const {
  if (managerClass.empty()) return nullptr;
  for (RVGameManagerBase* manager : FindObjectsOfType<RVGameManagerBase>(true)) {
    if (manager->ClassName() == managerClass) return manager;
  }
  return nullptr;
}

void RVGamesCreator::SetRVGame(std::string_view managerClass) {
  RVGameManagerBase* manager = GetRVGameInstance(managerClass);
  if (manager == nullptr) {
    Debug::LogError("RVGamesCreator: the scene has no " + std::string(managerClass) +
                        "; back to the regular game",
                    this);
    ReloadRegularGame();
    return;
  }
  CurrentRVGame = Ref<RVGameManagerBase>(manager);
  CurrentRVType = std::string(managerClass);
  // Set before the start, because Won and ReturnToRegularGame look at this reference: while it is
  // empty the manager acts as if its scene had been opened on its own.
  manager->RVGamesCreator = Ref<RVGamesCreator>(this);
  manager->StartRVGame();
}

void RVGamesCreator::EndGameplay() {
  if (ended_) return;
  // Set before anything is sent or paid, so a second win report can neither pay the coins again
  // nor count the level's end twice.
  ended_ = true;
  AnalyticsControl::Instance().EndRVLevel(PlayerPrefs::GetInt("Level", 0), _selectedGameType);
  RVGameManagerBase* game = CurrentRVGame.get();
  if (game != nullptr && game->rewardScreen() != nullptr) {
    // The way back is not taken here. It follows from the click on the reward screen, which
    // reaches ReloadRegularGame through the manager's ReturnToRegularGame.
    qel::events::ui::SetScreenEvent::Send(ScreenCode::LevelEndWin);
    return;
  }
  // No reward screen to collect on: the reward is paid here, then the way back.
  CoinsHelper::AddCoins(kRewardWithoutScreen);
  ReloadRegularGame();
}

void RVGamesCreator::ReloadRegularGame() {
  if (returning_) return;
  // Set before the event is raised, so a handler that asks for the return again is stopped above.
  returning_ = true;
  RVGameDeclinedOrEnded.Invoke(CurrentRVType);
  if (!_isRVOnAnotherScene) return;
  if (GameManager* gm = GameManager::instance.get()) {
    gm->Reload("RVGameEnd");
  } else {
    Debug::LogError("RVGamesCreator: no session to return to", this);
  }
}

void RVGamesCreator::Unsubscribe() {
  // The event lists are static and do not go away with this object. If it is destroyed in the
  // middle of a switch, its handlers are taken off here; after a finished switch both have already
  // removed themselves.
  CrossfadeScenes::SceneLoaded.Remove(this, &RVGamesCreator::OnSceneLoadedRVScene);
  CrossfadeScenes::SceneStartedLoading.Remove(this, &RVGamesCreator::OnSceneStartedLoading);
}

void RVGamesCreator::OnDestroy() {
  Unsubscribe();
}

CW_REGISTER_COMPONENT(RVGamesCreator);

}  // namespace cw
