/*
 * Cleans cameras and lights out of the component's own scene. Since the flags come from the first
 * preparer found, several preparers in one scene all apply the same choice.
 */
#include "framework/scenes/scene_preparer.h"

#include "framework/scenes/scene_utilities.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"

namespace cw::qel::scenes {

CW_REGISTER_COMPONENT(ScenePreparer);

void ScenePreparer::Execute() {
  Scene* scene = gameObject().scene();
  if (scene == nullptr) return;
  const ScenePreparer* first = SceneUtilities::FindComponentInScene<ScenePreparer>(*scene);
  if (first == nullptr) first = this;
  if (first->cleanCamera) SceneUtilities::CleanInScene<Camera>(*scene);
  if (first->cleanLights) SceneUtilities::CleanInScene<Light>(*scene);
}

}  // namespace cw::qel::scenes
