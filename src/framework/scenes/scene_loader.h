#pragma once
// Loads the scenes of a bundle additively and keeps, per scene type, the names
// of the scenes it loaded itself (scenes loaded any other way are not tracked).

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/patterns/singleton_mono.h"
#include "framework/scenes/scene_data.h"
#include "platform/core/routine.h"
#include "platform/core/scene.h"

namespace cw::qel::scenes {

class SceneLoader : public qel::patterns::SingletonMono<SceneLoader> {
  CW_COMPONENT(SceneLoader, "Qel_SceneManagement_SceneLoader")

 public:
  SceneLoader() = default;
  SceneLoader(const SceneLoader&) = default;

  // The loaded scene names per type (Core, Environment, UI, Level; a Loader
  // scene is never tracked).
  const std::map<SceneType, std::vector<std::string>>& ActiveScenes() const noexcept {
    return activeScenes_;
  }
  const std::vector<std::string>& ActiveScenes(SceneType type) const;

  // Starts the load: Override first unloads the tracked scenes of `sceneType`
  // (and waits one frame when `waitForToClean` is set). A name the build does
  // not contain is skipped with a warning and not tracked.
  void LoadScene(std::string name, SceneType sceneType, SceneLoadingType sceneLoadingType,
                 bool waitForToClean);
  // Unloads every tracked scene of the type.
  void ClearScenes(SceneType sceneType);
  // Stops tracking the scene and starts unloading it.
  std::shared_ptr<AsyncOperation> UnloadScene(const std::string& name, SceneType sceneType);
  // The loaded scene named by the type's first entry, or nullptr.
  Scene* GetScene(SceneType sceneType) const;

 protected:
  void UseThisInsteadOfCreate() override;
  friend class qel::patterns::SingletonMonoBase<SceneLoader>;

 private:
  Routine LoadSceneRoutine(std::string name, SceneType sceneType, SceneLoadingType sceneLoadingType,
                           bool waitForToClean);
  std::vector<std::string>* TrackedList(SceneType sceneType);

  std::map<SceneType, std::vector<std::string>> activeScenes_;
};

// Moves a root object into the first tracked scene of a type.
class SceneObjectHelper {
 public:
  static void MoveToScene(GameObject& object, SceneType sceneType);
};

}  // namespace cw::qel::scenes
