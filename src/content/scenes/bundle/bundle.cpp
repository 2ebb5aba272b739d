/*
 * Registers the scenes of the bundle set, one call per group of scenes.
 */
#include "content/scenes/bundle/bundle.h"

namespace cw::content {

void RegisterBundleScenes() {
  bundle::RegisterCoreScenes();
  bundle::RegisterEnvironmentScenes();
  bundle::RegisterUiScene();
  bundle::RegisterLevelScenes();
}

}  // namespace cw::content
