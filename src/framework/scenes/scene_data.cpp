/*
 * Reads the scene assets from JSON and looks up a core's data by name. Each outer from_json hands
 * its fields to ReadList or ReadValue, whose get call reaches the from_json of the element type,
 * down to a single scene name.
 */
#include "framework/scenes/scene_data.h"

#include <nlohmann/json.hpp>

namespace cw::qel::scenes {
namespace {

// A list that may be absent from the asset.
template <class T>
void ReadList(const nlohmann::json& j, const char* key, std::vector<T>& out) {
  // Cleared first, so a missing or null key gives an empty list rather than leftovers from an
  // earlier read.
  out.clear();
  if (auto it = j.find(key); it != j.end() && !it->is_null()) out = it->get<std::vector<T>>();
}

template <class T>
void ReadValue(const nlohmann::json& j, const char* key, T& out) {
  // A missing or null key leaves `out` as it was, so a fresh struct keeps its default; a value of
  // the wrong type throws.
  if (auto it = j.find(key); it != j.end() && !it->is_null()) out = it->get<T>();
}

}  // namespace

std::string_view ToString(SceneType type) {
  switch (type) {
    case SceneType::Core:
      return "Core";
    case SceneType::Environment:
      return "Environment";
    case SceneType::UI:
      return "UI";
    case SceneType::Level:
      return "Level";
    case SceneType::Loader:
      return "Loader";
  }
  // Reached only by a value outside the enumerators, which gives an empty view.
  return {};
}

const CoreScenesData* CoreSceneDataRelationsContainer::GetCoreData(
    std::string_view coreName) const {
  for (const CoreSceneDataRelation& relation : coreDatas) {
    // The pointer leads into coreDatas, so it dangles once that vector reallocates or is
    // destroyed.
    if (relation.coreScene.Name() == coreName) return &relation.coreScenesData;
  }
  return nullptr;
}

void from_json(const nlohmann::json& j, SceneSerializationData& d) {
  if (j.is_string()) {
    d.sceneName = j.get<std::string>();
    return;
  }
  // The key is required in the object form: a progression entry {} reads as a core with an empty
  // name, but {"core": {}} throws here.
  d.sceneName = j.at("sceneName").get<std::string>();
}

void from_json(const nlohmann::json& j, MainProgressionData& d) {
  ReadValue(j, "core", d.core);
}

void from_json(const nlohmann::json& j, AdditionalCores& d) {
  ReadValue(j, "coreId", d.coreId);
  ReadValue(j, "sceneSerializationData", d.sceneSerializationData);
}

void from_json(const nlohmann::json& j, MainScenesData& d) {
  ReadList(j, "environmentScenes", d.environmentScenes);
  ReadList(j, "uiScenes", d.uiScenes);
  ReadList(j, "progressionDatas", d.progressionDatas);
  ReadList(j, "additionalCoresList", d.additionalCoresList);
}

void from_json(const nlohmann::json& j, CoreProgressionData& d) {
  ReadValue(j, "scene", d.scene);
}

void from_json(const nlohmann::json& j, CoreScenesData& d) {
  ReadList(j, "environmentScenes", d.environmentScenes);
  ReadList(j, "uiScenes", d.uiScenes);
  ReadList(j, "coreProgressions", d.coreProgressions);
}

void from_json(const nlohmann::json& j, CoreSceneDataRelation& d) {
  ReadValue(j, "coreScene", d.coreScene);
  ReadValue(j, "coreScenesData", d.coreScenesData);
}

void from_json(const nlohmann::json& j, CoreSceneDataRelations& d) {
  ReadList(j, "coreDatas", d.coreDatas);
}

}  // namespace cw::qel::scenes
