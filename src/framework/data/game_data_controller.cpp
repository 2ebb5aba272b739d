/*
 * Loads both scene data assets during singleton setup and answers lookups by core name from the
 * result.
 */
#include "framework/data/game_data_controller.h"

#include <string>

#include "platform/base/log.h"
#include "platform/io/storage.h"

namespace cw::qel::data {

CW_REGISTER_COMPONENT(GameDataController);

namespace {

template <class T>
T LoadAsset() {
  // The optional is a local about to go away, so its value is moved out instead of copied.
  if (std::optional<T> asset = Resources::Load<T>(T::kResourcePath)) return std::move(*asset);
  Debug::LogError("Scene data asset '" + std::string(T::kResourcePath) +
                  "' is missing or unreadable; using empty lists");
  return T{};
}

}  // namespace

void GameDataController::UseThisInsteadOfCreate() {
  // Just the coreDatas list is taken over from the loaded asset, which is a temporary dropped
  // after this line.
  coreSceneDataRelations.coreDatas = LoadAsset<scenes::CoreSceneDataRelations>().coreDatas;
  mainScenesData_ = LoadAsset<scenes::MainScenesData>();
}

std::optional<scenes::CoreScenesDataContainer> GameDataController::GetCoreSceneData(
    std::string_view coreName) const {
  const scenes::CoreScenesData* found = coreSceneDataRelations.GetCoreData(coreName);
  if (found == nullptr) return std::nullopt;
  // Returned by value, so the caller holds no pointer to the controller's data.
  return *found;
}

}  // namespace cw::qel::data
