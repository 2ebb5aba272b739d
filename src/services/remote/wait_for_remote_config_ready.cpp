#include "services/remote/wait_for_remote_config_ready.h"

#include "platform/core/scene.h"
#include "services/remote/remote_config_helper.h"

namespace cw {

void WaitForRemoteConfigReady::Awake() {
  // A loader created after the configuration was ready is told at once.
  RemoteConfigHelper::AddOnRemoteReady(this, &WaitForRemoteConfigReady::LoadMainGameScene);
}

void WaitForRemoteConfigReady::OnDestroy() {
  RemoteConfigHelper::RemoveOnRemoteReady(this, &WaitForRemoteConfigReady::LoadMainGameScene);
}

void WaitForRemoteConfigReady::LoadMainGameScene(bool) {
  if (isRemoteReadyEventTriggered) return;
  isRemoteReadyEventTriggered = true;
  scene_ = SceneManager::LoadSceneAsync(kMainScene);
}

CW_REGISTER_COMPONENT(WaitForRemoteConfigReady);

}  // namespace cw
