#pragma once
// Placed in a scene that is loaded beside a core: at its execution time it
// removes the objects of its own scene that would duplicate the core's (by the
// flags of the scene's first preparer).

#include "framework/state/time_based_executor.h"

namespace cw::qel::scenes {

class ScenePreparer : public qel::execute::TimeBasedExecutor {
  CW_COMPONENT(ScenePreparer, "Qel_SceneManagement_ScenePreparer")

 public:
  ScenePreparer() = default;
  ScenePreparer(const ScenePreparer&) = default;

  bool cleanLights = false;
  bool cleanCamera = false;
  // The world's single UI event system is never a scene object: nothing to remove.
  bool cleanInputModules = false;

  void Execute() override;
};

}  // namespace cw::qel::scenes
