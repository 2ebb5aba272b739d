#include "levelflow/real_loading_screen_initializer.h"

#include "framework/saving/main_user_data_saver.h"
#include "framework/scenes/warmup_list.h"
#include "levelflow/crossfade_scenes.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/io/settings.h"
#include "services/remote/remote_config_helper.h"

namespace cw::qel::ui {

void RealLoadingScreenInitializer::Awake() {
  // Told at once when the configuration was ready before this loader existed.
  RemoteConfigHelper::AddOnRemoteReady(this, &RealLoadingScreenInitializer::LoadMainGameScene);
}

void RealLoadingScreenInitializer::OnDestroy() {
  RemoteConfigHelper::RemoveOnRemoteReady(this, &RealLoadingScreenInitializer::LoadMainGameScene);
  LoadingScreenInitializer::OnDestroy();
}

void RealLoadingScreenInitializer::LoadMainGameScene(bool) {
  if (isRemoteReadyEventTriggered) return;
  isRemoteReadyEventTriggered = true;
  waitingSince_ = std::chrono::steady_clock::now();
  StartWhenSettingsAreReadable();
}

// The main scene shows the stored level and balance on its first frame: while
// another process holds the stored settings, the load waits for them (up to a
// limit, after which the game goes on with what it could read).
void RealLoadingScreenInitializer::StartWhenSettingsAreReadable() {
  if (PlayerPrefs::TryOpen() == PlayerPrefs::Availability::Busy &&
      std::chrono::steady_clock::now() - waitingSince_ < kSettingsWait) {
    if (!waitingForSettings_) Debug::Log("Loading: waiting for the stored settings");
    waitingForSettings_ = true;
    return;
  }
  waitingForSettings_ = false;
  qel::game::MainUserDataSaver::DeleteSaveFilesIfOldVersion();
  OnInitializeLoadingScreen();
  ++mainSceneLoads;
  scene = SceneManager::LoadSceneAsync(CrossfadeScenes::Name(CrossfadeScenes::SceneName::Game));
  loadStartedAt_ = Time::frameCount();
  SetFill(0.1f);
}

// While the main scene loads, once a frame has shown the bar: every program the game draws
// with is compiled and every glyph it shows baked, so no frame of play waits for the driver's
// compiler or the font rasteriser. The load takes the same frames with or without it.
void RealLoadingScreenInitializer::WarmUpOnce() {
  if (warmedUp_ || !scene || Time::frameCount() <= loadStartedAt_) return;
  warmedUp_ = true;
  const WarmupResult warm = WarmUp(WarmupList::LoadShipped());
  Debug::LogDebug("Loading: compiled " + std::to_string(warm.programs) + " programs, baked " +
                  std::to_string(warm.glyphs) + " glyphs");
}

void RealLoadingScreenInitializer::Update() {
  if (waitingForSettings_) StartWhenSettingsAreReadable();
  WarmUpOnce();
  if (scene) SetFill(scene->progress() + 0.1f);
}

CW_REGISTER_COMPONENT(RealLoadingScreenInitializer);

}  // namespace cw::qel::ui
