/*
 * Applies a fixed removal rule per scene type through CleanInScene, which destroys the whole
 * object carrying the camera or light, along with anything else on it.
 */
#include "framework/scenes/scene_utilities.h"

#include "platform/render/camera.h"
#include "platform/render/light.h"

namespace cw::qel::scenes {

void SceneUtilities::PrepareScene(Scene& scene, SceneType sceneType) {
  switch (sceneType) {
    case SceneType::Core:
    case SceneType::UI:
      CleanInScene<Camera>(scene);
      CleanInScene<Light>(scene);
      break;
    case SceneType::Environment:
      CleanInScene<Camera>(scene);
      break;
    case SceneType::Level:
      CleanInScene<Light>(scene);
      break;
    case SceneType::Loader:
      break;
  }
}

}  // namespace cw::qel::scenes
