#pragma once
// The scene model of the bundle loader: what kind of scene a name is, how it is
// loaded, and the configuration assets that say which scenes make up a bundle.
//
// "SceneManagementData/MainScenesData" lists the cores in progression order and
// the environment and UI scenes shared by every core (plus extra cores by id).
// "SceneManagementData/CoreDatas/CoreSceneDataRelations" gives each core its own
// environment and UI lists (used instead of the shared ones when not empty) and
// its level scenes in progression order.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cw::qel::scenes {

enum class SceneType { Core = 0, Environment = 1, UI = 2, Level = 3, Loader = 4 };

// Override first unloads every tracked scene of the same type; Additive keeps them.
enum class SceneLoadingType { Additive = 0, Override = 1 };

std::string_view ToString(SceneType type);

// One scene named by an asset. In JSON either {"sceneName": "Name"} or "Name".
struct SceneSerializationData {
  std::string sceneName;
  const std::string& Name() const noexcept { return sceneName; }
};

struct MainProgressionData {
  SceneSerializationData core;
};

struct AdditionalCores {
  std::string coreId;
  SceneSerializationData sceneSerializationData;
};

struct MainScenesData {
  static constexpr std::string_view kResourcePath = "SceneManagementData/MainScenesData";
  std::vector<SceneSerializationData> environmentScenes;
  std::vector<SceneSerializationData> uiScenes;
  std::vector<MainProgressionData> progressionDatas;
  std::vector<AdditionalCores> additionalCoresList;
};

struct CoreProgressionData {
  SceneSerializationData scene;
};

struct CoreScenesData {
  std::vector<SceneSerializationData> environmentScenes;
  std::vector<SceneSerializationData> uiScenes;
  std::vector<CoreProgressionData> coreProgressions;
};

struct CoreSceneDataRelation {
  SceneSerializationData coreScene;
  CoreScenesData coreScenesData;
};

struct CoreSceneDataRelations {
  static constexpr std::string_view kResourcePath =
      "SceneManagementData/CoreDatas/CoreSceneDataRelations";
  std::vector<CoreSceneDataRelation> coreDatas;
};

// The run-time copies the loader works on (the assets are plain values here, so
// a copy of the asset is the container).
using MainDataContainer = MainScenesData;
using CoreScenesDataContainer = CoreScenesData;

struct CoreSceneDataRelationsContainer {
  std::vector<CoreSceneDataRelation> coreDatas;
  // The data of the first relation whose core is named `coreName`, or nullptr.
  const CoreScenesData* GetCoreData(std::string_view coreName) const;
};

// What a core scene loads beside itself.
struct ActiveSceneBundle {
  std::vector<SceneSerializationData> environmentScene;
  SceneLoadingType environmentLoadingType = SceneLoadingType::Override;
  std::vector<SceneSerializationData> uiScene;
  SceneLoadingType uiLoadingType = SceneLoadingType::Override;
  std::optional<SceneSerializationData> level;
};

void from_json(const nlohmann::json& j, SceneSerializationData& d);
void from_json(const nlohmann::json& j, MainProgressionData& d);
void from_json(const nlohmann::json& j, AdditionalCores& d);
void from_json(const nlohmann::json& j, MainScenesData& d);
void from_json(const nlohmann::json& j, CoreProgressionData& d);
void from_json(const nlohmann::json& j, CoreScenesData& d);
void from_json(const nlohmann::json& j, CoreSceneDataRelation& d);
void from_json(const nlohmann::json& j, CoreSceneDataRelations& d);

}  // namespace cw::qel::scenes
