#pragma once
// The world runs the frame loop. One frame:
//
//   1. Input         the input model turns queued events into this frame's state
//   2. SceneLoading  pending asynchronous loads advance or complete
//   3. Update        Start (first frame of a component), then Update
//   4. Routines      routines waiting on time, frames or conditions resume
//   5. Tweens        services hooked here (tweens, delayed calls)
//   6. LateUpdate
//   7. Physics       services hooked here (triggers)
//   8. Render        services hooked here (renderer)
//   9. EndOfFrame    routines waiting for the end of the frame resume
//  10. Destruction   deferred destruction: OnDisable/OnDestroy, then memory freed
//
// Exactly one world is current at a time; the engine's static fronts (Time,
// SceneManager, look-ups, singletons) read it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"

namespace cw {

enum class FrameStage { Input, SceneLoading, Update, Routines, Tweens, LateUpdate, Physics, Render, EndOfFrame, Destruction };

// A per-world subsystem (tweens, physics, renderer...) that hooks frame stages.
class WorldService {
 public:
  virtual ~WorldService() = default;
  virtual void OnStage(FrameStage stage) = 0;
};

struct TimeState {
  double time = 0.0;
  double unscaledTime = 0.0;
  double realTime = 0.0;
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float timeScale = 1.0f;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  std::uint64_t frameCount = 0;
  int targetFrameRate = 30;
  bool quitRequested = false;
};

class World {
 public:
  explicit World(std::unique_ptr<Clock> clock = std::make_unique<FixedStepClock>());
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
  TimeState& time() noexcept { return time_; }
  const TimeState& time() const noexcept { return time_; }

  template <class S>
  S& GetService() {
    auto it = serviceIndex_.find(typeid(S));
    if (it != serviceIndex_.end()) return static_cast<S&>(*services_[it->second]);
    auto service = std::make_unique<S>();
    S& ref = *service;
    serviceIndex_.emplace(typeid(S), services_.size());
    services_.push_back(std::move(service));
    return ref;
  }
  template <class S>
  S* FindService() const {
    auto it = serviceIndex_.find(typeid(S));
    return it == serviceIndex_.end() ? nullptr : static_cast<S*>(services_[it->second].get());
  }

  // --- scenes ---------------------------------------------------------------
  Scene& activeScene();
  void SetActiveScene(Scene& scene) { activeScene_ = &scene; }
  Scene& persistentScene() { return *persistent_; }
  Scene& assetScene() { return *assets_; }
  // Where GameObject::Create puts root objects: the active scene, or the asset
  // scene while a template prototype is being built.
  Scene& creationScene() { return creationScene_ != nullptr ? *creationScene_ : activeScene(); }
  Scene* FindScene(std::string_view name) const;
  const std::vector<std::unique_ptr<Scene>>& scenes() const noexcept { return scenes_; }
  Scene& CreateScene(std::string name);
  std::shared_ptr<AsyncOperation> QueueLoad(std::string name, LoadSceneMode mode, bool unload);
  void QueueLoadNextFrame(std::string name, LoadSceneMode mode);
  void LoadNow(const std::string& name, LoadSceneMode mode);
  void UnloadNow(Scene& scene);
  void AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener) {
    sceneLoaded_.push_back(std::move(listener));
  }

  // --- objects ----------------------------------------------------------------
  // While construction is open, new components wait for Awake/OnEnable until the
  // outermost construction closes (so builders can set fields first).
  void BeginConstruction() { ++construction_; }
  void EndConstruction();
  bool constructing() const noexcept { return construction_ > 0; }
  void NoteConstructed(GameObject& object) { constructed_.emplace_back(object); }

  void QueueDestroy(GameObject& object, float delay);
  void QueueDestroy(Component& component, float delay);
  // Runs the destruction hooks and frees everything queued (end of frame).
  void FlushDestroyed();
  const std::vector<Component*>& ComponentsOfType(std::type_index type, bool (*matches)(Component*));
  const std::vector<Component*>& liveComponents() const noexcept { return live_; }

  // Called by the object model.
  void OnComponentAttached(Component& component);
  void Activate(GameObject& object);    // Awake/OnEnable due after becoming active
  void Deactivate(GameObject& object);  // OnDisable after becoming inactive
  GameObject& PrototypeOf(const Template& tmpl);

  // --- routines ---------------------------------------------------------------
  RoutineHandle StartRoutine(Component& owner, Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopRoutinesOf(const Component& owner);
  std::size_t routineCount() const noexcept { return routines_.size(); }

 private:
  struct RoutineSlot {
    Routine routine;
    const Component* owner;
    std::shared_ptr<Lifetime> ownerLife;
    std::shared_ptr<RoutineState> state;
    double deadline = 0.0;
    int framesLeft = 0;
    std::uint64_t startedFrame = 0;
    bool armedAtEnd = false;
  };
  struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
    bool unload;
    int framesLeft;
    std::shared_ptr<AsyncOperation> op;
  };
  struct DelayedDestroy {
    double due;
    std::shared_ptr<Lifetime> life;
    GameObject* object;
    Component* component;
  };
  struct TypeCache {
    std::uint64_t version = static_cast<std::uint64_t>(-1);
    std::vector<Component*> items;
  };

  void RunStage(FrameStage stage);
  void AdvanceTime();
  void RunUpdates();
  void RunLateUpdates();
  void ResumeRoutines(bool endOfFrame);
  bool Resume(RoutineSlot& slot);
  void ArmWait(RoutineSlot& slot);
  void ResumeWaitersOf(const RoutineState& finished);
  bool WaitSatisfied(RoutineSlot& slot, bool endOfFrame);
  void AdvanceLoads();
  void ProcessDelayedDestroys();
  void MarkDestroyed(GameObject& object);
  void AwakenComponent(Component& c);
  void FreeComponent(Component& c);
  void CompactLive();

  static World* current_;
  World* previous_ = nullptr;

  std::unique_ptr<Clock> clock_;
  TimeState time_;
  FrameStage stage_ = FrameStage::Input;

  std::vector<std::unique_ptr<WorldService>> services_;
  std::unordered_map<std::type_index, std::size_t> serviceIndex_;

  std::vector<std::unique_ptr<Scene>> scenes_;  // loaded scenes, in load order
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> assets_;
  Scene* activeScene_ = nullptr;
  Scene* creationScene_ = nullptr;
  int nextSceneHandle_ = 1;
  std::vector<PendingLoad> loads_;
  std::vector<std::function<void(Scene&, LoadSceneMode)>> sceneLoaded_;
  std::map<const Template*, Ref<GameObject>> prototypes_;

  std::vector<Component*> live_;  // components in attach order, nulls compacted each frame
  bool liveHasHoles_ = false;
  std::uint64_t componentsVersion_ = 0;
  std::unordered_map<std::type_index, TypeCache> typeCaches_;

  int construction_ = 0;
  std::vector<Ref<GameObject>> constructed_;

  std::vector<GameObject*> destroyObjects_;
  std::vector<Component*> destroyComponents_;
  std::vector<DelayedDestroy> delayedDestroys_;

  std::vector<std::unique_ptr<RoutineSlot>> routines_;
};

}  // namespace cw
