/*
 * Waits for the remote-ready event, which Awake subscribes to and OnDestroy drops, before it
 * starts anything. The handler leaves the load operation in scene. Update does nothing until that
 * is set, then turns the operation's progress into the bar's fill.
 */
#include "levelflow/real_loading_screen_initializer.h"

#include "framework/saving/main_user_data_saver.h"
#include "levelflow/crossfade_scenes.h"
#include "platform/core/scene.h"
#include "services/remote/remote_config_helper.h"

namespace cw::qel::ui {

void RealLoadingScreenInitializer::Awake() {
  // Told at once when the configuration was ready before this loader existed.
  RemoteConfigHelper::AddOnRemoteReady(
      this, &RealLoadingScreenInitializer::LoadMainGameScene);
}

void RealLoadingScreenInitializer::OnDestroy() {
  RemoteConfigHelper::RemoveOnRemoteReady(
      this, &RealLoadingScreenInitializer::LoadMainGameScene);
  LoadingScreenInitializer::OnDestroy();
}

void RealLoadingScreenInitializer::LoadMainGameScene(bool) {
  // The event may arrive again; a second pass would start another load of the main scene.
  if (isRemoteReadyEventTriggered) return;
  isRemoteReadyEventTriggered = true;
  qel::game::MainUserDataSaver::DeleteSaveFilesIfOldVersion();
  OnInitializeLoadingScreen();
  ++mainSceneLoads;
  scene = SceneManager::LoadSceneAsync(CrossfadeScenes::Name(CrossfadeScenes::SceneName::Game));
  SetFill(0.1f);
}

void RealLoadingScreenInitializer::Update() {
  // The offset matches the initial fill, so the bar does not drop back: progress 0.4 shows as 0.5.
  if (scene) SetFill(scene->progress() + 0.1f);
}

CW_REGISTER_COMPONENT(RealLoadingScreenInitializer);

}  // namespace cw::qel::ui
