#pragma once
// A world whose asset folder is a temporary one holding the scene-bundle assets
// a test writes, with tiny registered scenes to load.

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "framework/saving/main_user_data_saver.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/io/storage.h"
#include "support/world_fixture.h"

namespace cw::test {

class SceneAssetsTest : public WorldTest {
 protected:
  // The data folder exists, as after the boot's version check.
  SceneAssetsTest() {
    Storage::SetAssetDir(assets_.path());
    qel::game::MainUserDataSaver::CreateDirectoryIfNotExists();
  }
  ~SceneAssetsTest() override { Storage::ResetAssetDir(); }

  void WriteAsset(const std::string& resourcePath, const nlohmann::json& json) {
    const auto file = assets_.path() / (resourcePath + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json.dump();
  }
  // MainScenesData with the given cores (in progression order) and shared lists.
  void WriteMain(const std::vector<std::string>& cores,
                 const std::vector<std::string>& environments = {},
                 const std::vector<std::string>& uis = {},
                 nlohmann::json additional = nlohmann::json::array()) {
    nlohmann::json progression = nlohmann::json::array();
    for (const auto& c : cores) progression.push_back({{"core", {{"sceneName", c}}}});
    WriteAsset("SceneManagementData/MainScenesData", {{"environmentScenes", Names(environments)},
                                                      {"uiScenes", Names(uis)},
                                                      {"progressionDatas", progression},
                                                      {"additionalCoresList", additional}});
  }
  static nlohmann::json Names(const std::vector<std::string>& names) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& n : names) list.push_back({{"sceneName", n}});
    return list;
  }
  // One relation per core: its own environment and UI lists and its levels.
  static nlohmann::json Relation(const std::string& core, const std::vector<std::string>& levels,
                                 const std::vector<std::string>& environments = {},
                                 const std::vector<std::string>& uis = {}) {
    nlohmann::json steps = nlohmann::json::array();
    for (const auto& l : levels) steps.push_back({{"scene", {{"sceneName", l}}}});
    return {{"coreScene", {{"sceneName", core}}},
            {"coreScenesData",
             {{"environmentScenes", Names(environments)},
              {"uiScenes", Names(uis)},
              {"coreProgressions", steps}}}};
  }
  void WriteRelations(const nlohmann::json& relations) {
    WriteAsset("SceneManagementData/CoreDatas/CoreSceneDataRelations", {{"coreDatas", relations}});
  }

  // Registers an empty scene holding one object named after it.
  static void RegisterMarkerScene(const std::string& name) {
    if (SceneManager::IsRegistered(name)) return;
    SceneManager::RegisterScene(name, [name] { GameObject::Create(name + " Marker"); });
  }
  // The names of the loaded scenes, in load order.
  static std::vector<std::string> LoadedScenes() {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < SceneManager::sceneCount(); ++i) {
      names.push_back(SceneManager::GetSceneAt(i).name());
    }
    return names;
  }

 private:
  TempDir assets_;
};

}  // namespace cw::test
