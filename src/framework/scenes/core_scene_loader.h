#pragma once
// Placed in a core scene: when the core is created it loads the rest of its
// bundle beside it: the environment picked by the main progression, every UI
// scene of the bundle and the level of the core's progression.

#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace cw::qel::scenes {

class SceneLoader;

class CoreSceneLoader : public Component {
  CW_COMPONENT(CoreSceneLoader, "Qel_SceneManagement_CoreSceneLoader")

 public:
  CoreSceneLoader() = default;
  CoreSceneLoader(const CoreSceneLoader&) = default;

  static inline bool loadActiveScenes = true;
  static inline bool loadLevelByProgression = true;

 protected:
  void Awake() override;

 private:
  Ref<SceneLoader> sceneLoader_;
};

}  // namespace cw::qel::scenes
