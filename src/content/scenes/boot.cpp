#include "content/scenes/boot.h"

#include "content/content.h"
#include "content/scenes/workbench.h"
#include "framework/saving/main_user_data_saver.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/io/settings.h"

namespace cw::content {

void BootLoader::Start() {
  // The stored settings are opened here, where a wait for another process's
  // lock or the repair of a damaged database costs nothing, rather than by
  // the first key a level reads.
  PlayerPrefs::Open();
  qel::game::MainUserDataSaver::DeleteSaveFilesIfOldVersion();
  StartRoutine(LoadNext());
}

Routine BootLoader::LoadNext() {
  auto load = SceneManager::LoadSceneAsync(nextScene);
  co_await Wait::Until([&load] { return load->isDone(); });
}

CW_REGISTER_COMPONENT(BootLoader);

void RegisterBootScene() {
  SceneManager::RegisterScene(std::string(kBootScene), [] {
    // Until the main game scene exists, the game boots into the workbench.
    GameObject::Create("Boot").AddComponent<BootLoader>().nextScene = kWorkbenchScene;
  });
}

}  // namespace cw::content
