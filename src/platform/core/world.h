#pragma once
// The world runs the frame loop. One frame:
//
//   0. Time          the clock is read once: this frame's delta and game time
//   1. Input         the input model turns queued events into this frame's state
//   2. SceneLoading  pending asynchronous loads advance or complete
//   3. Update        Start (first frame of a component), then Update
//   4. Routines      routines waiting on time, frames or conditions resume
//   5. Tweens
//   6. LateUpdate
//   7. Physics
//   8. Render
//   9. EndOfFrame    routines waiting for the end of the frame resume
//  10. Destruction   deferred destruction: OnDisable/OnDestroy, then memory freed
//
// In every stage the world does its own part first, then runs its services in the order of
// the ServiceList it was built from (world_services.h). A component hook that throws is
// logged and the component disabled; the frame goes on.
//
// The parts of a world, each in its own file: FrameTime (time.h), ServiceLocator
// (world_services.h), and, internal to the object model (world_internal.h), the
// ComponentIndex with its per-type caches, the ComponentLifecycle, the DestructionQueue,
// the RoutineScheduler and the SceneLoader.
//
// Exactly one world is current at a time; the engine's static fronts (Time,
// SceneManager, look-ups, singletons) read it.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/core/world_services.h"

namespace cw {

class ComponentIndex;
class ComponentLifecycle;
class DestructionQueue;
class RoutineScheduler;
class SceneLoader;

class World {
 public:
  // Creates the list's services, in order, then makes the list's connections.
  explicit World(const ServiceList& services,
                 std::unique_ptr<Clock> clock = std::make_unique<FixedStepClock>());
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool HasCurrent() noexcept;

  // Runs one frame.
  void Step();
  void Run(std::uint64_t frames) {
    for (std::uint64_t i = 0; i < frames; ++i) Step();
  }
  FrameStage stage() const noexcept { return stage_; }
  TimeState& time() noexcept { return time_.state(); }
  const TimeState& time() const noexcept { return time_.state(); }

  // A service of this world's list; one that is not on the list is logged and throws
  // std::logic_error.
  template <class S>
  S& GetService() {
    if (WorldService* service = services_.Find(typeid(S))) return static_cast<S&>(*service);
    ReportMissingService(typeid(S));
  }
  // nullptr when the service is not on the list.
  template <class S>
  S* FindService() {
    return static_cast<S*>(services_.Find(typeid(S)));
  }
  template <class S>
  const S* FindService() const {
    return static_cast<const S*>(services_.Find(typeid(S)));
  }

  // --- scenes -------------------------------------------------------------------------
  Scene& activeScene();
  Scene& persistentScene();
  const std::vector<std::unique_ptr<Scene>>& scenes() const;

  // --- construction ---------------------------------------------------------------------
  // While construction is open, new components wait for Awake/OnEnable until the outermost
  // construction closes (so builders can set fields first).
  void BeginConstruction();
  void EndConstruction();

  // Runs the destruction hooks and frees everything queued (the Destruction stage does this).
  void FlushDestroyed();
  std::size_t routineCount() const;

 private:
  friend class WorldAccess;

  void RunStage(FrameStage stage);

  static World* current_;
  World* previous_ = nullptr;

  FrameTime time_;
  FrameStage stage_ = FrameStage::Input;
  ServiceLocator services_;
  std::unique_ptr<ComponentIndex> components_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<ComponentLifecycle> lifecycle_;
  std::unique_ptr<DestructionQueue> destruction_;
  std::unique_ptr<SceneLoader> scenes_;
};

}  // namespace cw
