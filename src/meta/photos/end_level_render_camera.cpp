#include "meta/photos/end_level_render_camera.h"

#include "platform/core/scene.h"

namespace cw {

CW_REGISTER_COMPONENT(EndLevelRenderCamera);

void EndLevelRenderCamera::Awake() {
  // One listener for every instance: the scene manager keeps its listeners for good.
  static const bool listening = [] {
    SceneManager::AddSceneLoadedListener([](Scene&, LoadSceneMode) {
      for (EndLevelRenderCamera* marker : FindObjectsOfType<EndLevelRenderCamera>(true)) {
        marker->SetActive(false);
      }
    });
    return true;
  }();
  (void)listening;
}

void EndLevelRenderCamera::SetActive(bool active) {
  if (GameObject* object = cameraObject.get()) object->SetActive(active);
}

}  // namespace cw
