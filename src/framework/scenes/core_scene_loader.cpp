#include "framework/scenes/core_scene_loader.h"

#include "framework/progression/progression_manager.h"
#include "framework/scenes/loader_data_preparer.h"
#include "framework/scenes/modular_pick.h"
#include "framework/scenes/scene_loader.h"
#include "platform/core/scene.h"

namespace cw::qel::scenes {

CW_REGISTER_COMPONENT(CoreSceneLoader);

void CoreSceneLoader::Awake() {
  SceneLoader& loader = SceneLoader::Instance();
  sceneLoader_ = Ref<SceneLoader>(loader);
  if (!loadActiveScenes) return;
  const std::string coreName = gameObject().scene()->name();
  const ActiveSceneBundle bundle =
      LoaderDataPreparer::Instance().GetActiveSceneBundleForCore(coreName);
  const int main = progression::ProgressionManager::Instance().MainProgression();
  if (const SceneSerializationData* environment = PickModular(
          bundle.environmentScene, main, "the environments of core '" + coreName + "'")) {
    loader.LoadScene(environment->Name(), SceneType::Environment, bundle.environmentLoadingType,
                     false);
  }
  // The bundle's loading type replaces the UI scenes of before; the UI scenes of
  // this bundle then load beside each other (an Override for each would leave
  // only the last one).
  for (std::size_t i = 0; i < bundle.uiScene.size(); ++i) {
    const SceneLoadingType loading = i == 0 ? bundle.uiLoadingType : SceneLoadingType::Additive;
    loader.LoadScene(bundle.uiScene[i].Name(), SceneType::UI, loading, false);
  }
  if (loadLevelByProgression && bundle.level) {
    loader.LoadScene(bundle.level->Name(), SceneType::Level, SceneLoadingType::Override, false);
  }
}

}  // namespace cw::qel::scenes
