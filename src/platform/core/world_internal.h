#pragma once
// Internal to the object model (object.cpp, scene.cpp, transform.cpp): the parts of the
// current world that objects, scenes and templates drive. Game code uses the public fronts
// instead (GameObject, Destroy, SceneManager, Template, Component::StartRoutine...).

#include "platform/core/component_index.h"
#include "platform/core/destruction_queue.h"
#include "platform/core/lifecycle.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/scene_loader.h"
#include "platform/core/world.h"

namespace cw {

class WorldAccess {
 public:
  static ComponentIndex& components(World& w) { return *w.components_; }
  static RoutineScheduler& routines(World& w) { return *w.routines_; }
  static ComponentLifecycle& lifecycle(World& w) { return *w.lifecycle_; }
  static DestructionQueue& destruction(World& w) { return *w.destruction_; }
  static SceneLoader& scenes(World& w) { return *w.scenes_; }
};

}  // namespace cw
