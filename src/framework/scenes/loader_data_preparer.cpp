/*
 * Turns the scene configuration and the current progression numbers into the scenes to load. The
 * shared lists are copied in UseThisInsteadOfCreate, which has to run before any query, while
 * per-core data and progression are fetched on each call, so answers follow progression as it
 * moves. Building a bundle ends with the level lookup, whose empty result simply leaves the bundle
 * without a level.
 */
#include "framework/scenes/loader_data_preparer.h"

#include <string>

#include "framework/data/game_data_controller.h"
#include "framework/progression/progression_manager.h"
#include "framework/scenes/modular_pick.h"
#include "platform/base/log.h"

namespace cw::qel::scenes {

CW_REGISTER_COMPONENT(LoaderDataPreparer);

void LoaderDataPreparer::UseThisInsteadOfCreate() {
  mainScenesData_ = data::GameDataController::Instance().mainScenesData();
}

std::optional<SceneSerializationData> LoaderDataPreparer::GetCurrentCore() const {
  const int main = progression::ProgressionManager::Instance().MainProgression();
  // With three cores, progression 4 picks index 1, so the cores repeat once the list is used up.
  const MainProgressionData* picked =
      PickModular(mainScenesData_.progressionDatas, main, "the progression cores");
  if (picked == nullptr) return std::nullopt;
  return picked->core;
}

std::optional<SceneSerializationData> LoaderDataPreparer::GetAdditionalCore(
    std::string_view id) const {
  // When ids repeat, the first matching entry wins.
  for (const AdditionalCores& entry : mainScenesData_.additionalCoresList) {
    if (entry.coreId == id) return entry.sceneSerializationData;
  }
  return std::nullopt;
}

ActiveSceneBundle LoaderDataPreparer::GetActiveSceneBundleForCore(std::string_view coreName) const {
  ActiveSceneBundle bundle;
  bundle.environmentScene = mainScenesData_.environmentScenes;
  bundle.uiScene = mainScenesData_.uiScenes;
  // Each list is replaced separately: a core with its own UI scenes but no environments keeps the
  // shared environments.
  if (auto own = data::GameDataController::Instance().GetCoreSceneData(coreName)) {
    if (!own->environmentScenes.empty()) bundle.environmentScene = own->environmentScenes;
    if (!own->uiScenes.empty()) bundle.uiScene = own->uiScenes;
  }
  bundle.environmentLoadingType = SceneLoadingType::Override;
  bundle.uiLoadingType = SceneLoadingType::Override;
  bundle.level = GetCurrentLevelForCore(coreName);
  return bundle;
}

std::optional<SceneSerializationData> LoaderDataPreparer::GetCurrentLevelForCore(
    std::string_view coreName) const {
  const auto own = data::GameDataController::Instance().GetCoreSceneData(coreName);
  if (!own) {
    Debug::LogError("No scene data relation for core '" + std::string(coreName) +
                    "': no level to load");
    return std::nullopt;
  }
  const int step = progression::ProgressionManager::GetProgressionForCore(coreName, 0);
  const CoreProgressionData* picked = PickModular(
      own->coreProgressions, step, "the levels of core '" + std::string(coreName) + "'");
  // Null only when the core's level list is empty, which PickModular has already logged.
  if (picked == nullptr) return std::nullopt;
  return picked->scene;
}

}  // namespace cw::qel::scenes
