/*
 * Boots the game and restarts it on request. Creation checks the saves, fetches the scene
 * singletons, subscribes to the load event and then loads either the loading-screen core or the
 * current one. A later load event clears the tracked scenes and goes through StartGame again, so
 * both paths end in LoadCore.
 */
#include "framework/game/game_manager.h"

#include "framework/events/progression_events.h"
#include "framework/saving/main_user_data_saver.h"
#include "framework/scenes/loader_data_preparer.h"
#include "framework/scenes/scene_loader.h"
#include "platform/base/log.h"

namespace cw::qel::game {

CW_REGISTER_COMPONENT(GameManager);

using scenes::SceneLoadingType;
using scenes::SceneType;

void GameManager::UseThisInsteadOfCreate() {
  developmentSettings_ = qel::game::DevelopmentSettings::Load();
  // Old saves are deleted before StartGame asks for the current core.
  qel::game::MainUserDataSaver::DeleteSaveFilesIfOldVersion();
  sceneLoader_ = Ref<scenes::SceneLoader>(scenes::SceneLoader::Instance());
  loaderDataPreparer_ = Ref<scenes::LoaderDataPreparer>(scenes::LoaderDataPreparer::Instance());
  // Subscribing comes before the early return below, so load requests are still answered when
  // LoadCoreByProgression is false.
  SubscribeEvents();
  if (!LoadCoreByProgression) return;
  if (!openLoadingScreen) {
    StartGame();
    return;
  }
  if (auto loadingCore = loaderDataPreparer().GetAdditionalCore(kLoadingScreenCoreId)) {
    LoadCore(loadingCore->Name(), SceneLoadingType::Override);
    // The current core is not loaded on this path; it follows when a load event reaches
    // OnStartGame.
    return;
  }
  Debug::LogError("No additional core '" + std::string(kLoadingScreenCoreId) +
                      "' is listed; starting the game without a loading screen",
                  this);
  StartGame();
}

void GameManager::OnDestroy() {
  UnsubscribeEvents();
}

void GameManager::SubscribeEvents() {
  if (subscribed_) return;
  subscribed_ = true;
  qel::events::level::LoadCurrentProgressionEvent::Subscribe(this, &GameManager::OnStartGame);
}

void GameManager::UnsubscribeEvents() {
  if (!subscribed_) return;
  subscribed_ = false;
  qel::events::level::LoadCurrentProgressionEvent::Unsubscribe(this, &GameManager::OnStartGame);
}

scenes::SceneLoader& GameManager::sceneLoader() {
  // Fetched again whenever the reference is empty, so callers can use the result without a null
  // check.
  if (!sceneLoader_) sceneLoader_ = Ref<scenes::SceneLoader>(scenes::SceneLoader::Instance());
  return *sceneLoader_;
}

scenes::LoaderDataPreparer& GameManager::loaderDataPreparer() {
  if (!loaderDataPreparer_) {
    loaderDataPreparer_ = Ref<scenes::LoaderDataPreparer>(scenes::LoaderDataPreparer::Instance());
  }
  return *loaderDataPreparer_;
}

void GameManager::StartGame() {
  // With no current core nothing is loaded and nothing is logged.
  if (auto core = loaderDataPreparer().GetCurrentCore()) {
    LoadCore(core->Name(), SceneLoadingType::Override);
  }
}

void GameManager::LoadCore(const std::string& coreName, SceneLoadingType sceneLoadingType) {
  sceneLoader().LoadScene(coreName, SceneType::Core, sceneLoadingType, false);
}

void GameManager::OnStartGame() {
  // Clearing comes before StartGame so that the new core is not among the scenes cleared. A
  // loading-screen core goes too, because LoadCore loads it as a Core scene.
  scenes::SceneLoader& loader = sceneLoader();
  for (SceneType type :
       {SceneType::Core, SceneType::Environment, SceneType::Level, SceneType::UI}) {
    loader.ClearScenes(type);
  }
  StartGame();
}

}  // namespace cw::qel::game
