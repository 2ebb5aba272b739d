#include "levelflow/real_loading_screen_initializer.h"

#include "framework/saving/main_user_data_saver.h"
#include "levelflow/crossfade_scenes.h"
#include "platform/core/scene.h"
#include "services/remote/remote_config_helper.h"

namespace cw {

void Qel_UIComponents_RealLoadingScreenInitializer::Awake() {
  // Told at once when the configuration was ready before this loader existed.
  RemoteConfigHelper::AddOnRemoteReady(
      this, &Qel_UIComponents_RealLoadingScreenInitializer::LoadMainGameScene);
}

void Qel_UIComponents_RealLoadingScreenInitializer::OnDestroy() {
  RemoteConfigHelper::RemoveOnRemoteReady(
      this, &Qel_UIComponents_RealLoadingScreenInitializer::LoadMainGameScene);
  Qel_UIComponents_LoadingScreenInitializer::OnDestroy();
}

void Qel_UIComponents_RealLoadingScreenInitializer::LoadMainGameScene(bool) {
  if (isRemoteReadyEventTriggered) return;
  isRemoteReadyEventTriggered = true;
  Qel_GameManagement_MainUserDataSaver::DeleteSaveFilesIfOldVersion();
  OnInitializeLoadingScreen();
  ++mainSceneLoads;
  scene = SceneManager::LoadSceneAsync(CrossfadeScenes::Name(CrossfadeScenes::SceneName::Game));
  SetFill(0.1f);
}

void Qel_UIComponents_RealLoadingScreenInitializer::Update() {
  if (scene) SetFill(scene->progress() + 0.1f);
}

CW_REGISTER_COMPONENT(Qel_UIComponents_RealLoadingScreenInitializer);

}  // namespace cw
