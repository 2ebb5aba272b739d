#include "platform/core/world.h"

#include <algorithm>
#include <cassert>
#include <exception>

#include "platform/core/input.h"
#include "platform/base/log.h"

namespace cw {

World* World::current_ = nullptr;

namespace {
// Frames an asynchronous load takes before it completes.
constexpr int kAsyncLoadFrames = 2;

void ForEachComponentInHierarchy(GameObject& root, bool includeInactive,
                                 const std::function<void(Component&)>& visit) {
  root.ForEachInHierarchy(
      [&](GameObject& go) {
        // Index loop: hooks may add components.
        for (std::size_t i = 0; i < go.componentCount(); ++i) visit(go.componentAt(i));
      },
      includeInactive);
}
}  // namespace

World::World(std::unique_ptr<Clock> clock)
    : clock_(std::move(clock)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", 0, false)),
      assets_(std::make_unique<Scene>("Assets", -1, true)) {
  previous_ = current_;
  current_ = this;
  scenes_.push_back(std::make_unique<Scene>("Untitled", nextSceneHandle_++, false));
  activeScene_ = scenes_.front().get();
}

World::~World() {
  // Routines first (their frames may hold references into objects), then every
  // object with its hooks, then the services the hooks may have used.
  routines_.clear();
  for (int pass = 0; pass < 4; ++pass) {
    bool any = false;
    auto queueAll = [&](Scene& scene) {
      for (GameObject* root : scene.GetRootGameObjects()) {
        MarkDestroyed(*root);
        any = true;
      }
    };
    for (auto& scene : scenes_) queueAll(*scene);
    queueAll(*persistent_);
    queueAll(*assets_);
    if (!any) break;
    FlushDestroyed();
    routines_.clear();
  }
  prototypes_.clear();
  scenes_.clear();
  while (!services_.empty()) services_.pop_back();
  current_ = previous_;
}

World& World::Current() {
  assert(current_ != nullptr && "no world is running");
  return *current_;
}

bool World::HasCurrent() noexcept { return current_ != nullptr; }

// --- frame -----------------------------------------------------------------------
void World::Step() {
  World* outer = current_;
  current_ = this;
  AdvanceTime();
  RunStage(FrameStage::Input);
  RunStage(FrameStage::SceneLoading);
  RunStage(FrameStage::Update);
  RunStage(FrameStage::Routines);
  RunStage(FrameStage::Tweens);
  RunStage(FrameStage::LateUpdate);
  RunStage(FrameStage::Physics);
  RunStage(FrameStage::Render);
  RunStage(FrameStage::EndOfFrame);
  RunStage(FrameStage::Destruction);
  current_ = outer;
}

void World::AdvanceTime() {
  const double now = clock_->Now();
  const double unscaled = std::max(0.0, now - time_.realTime);
  time_.realTime = now;
  const double clamped = std::min(unscaled, static_cast<double>(time_.maximumDeltaTime));
  const double scaled = clamped * static_cast<double>(time_.timeScale);
  time_.unscaledDeltaTime = static_cast<float>(unscaled);
  time_.deltaTime = static_cast<float>(scaled);
  time_.unscaledTime += unscaled;
  time_.time += scaled;
  ++time_.frameCount;
}

void World::RunStage(FrameStage stage) {
  stage_ = stage;
  switch (stage) {
    case FrameStage::Input:
      InputInjector::BeginFrame();
      break;
    case FrameStage::SceneLoading:
      AdvanceLoads();
      break;
    case FrameStage::Update:
      RunUpdates();
      break;
    case FrameStage::Routines:
      ResumeRoutines(false);
      break;
    case FrameStage::LateUpdate:
      RunLateUpdates();
      break;
    case FrameStage::EndOfFrame:
      ResumeRoutines(true);
      break;
    case FrameStage::Destruction:
      ProcessDelayedDestroys();
      FlushDestroyed();
      CompactLive();
      break;
    default:
      break;
  }
  // Index loop: a service may create another service.
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->OnStage(stage);
}

void World::RunUpdates() {
  const std::size_t n = live_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = live_[i];
    if (c == nullptr || c->started_ || !c->ReceivesFrameCalls()) continue;
    c->started_ = true;
    c->Start();
  }
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = live_[i];
    if (c != nullptr && c->started_ && c->ReceivesFrameCalls()) c->Update();
  }
}

void World::RunLateUpdates() {
  const std::size_t n = live_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = live_[i];
    if (c != nullptr && c->started_ && c->ReceivesFrameCalls()) c->LateUpdate();
  }
}

// --- components and activation -------------------------------------------------------
void World::OnComponentAttached(Component& c) {
  c.slot_ = live_.size();
  live_.push_back(&c);
  ++componentsVersion_;
  GameObject& owner = c.gameObject();
  if (constructing()) {
    constructed_.emplace_back(owner);
    return;
  }
  if (owner.activeInHierarchy() && !owner.scene()->hidden()) AwakenComponent(c);
}

void World::AwakenComponent(Component& c) {
  c.awoken_ = true;
  c.Awake();
  if (c.IsAlive() && c.enabled_ && !c.enableDelivered_ && c.gameObject().activeInHierarchy()) {
    c.enableDelivered_ = true;
    c.OnEnable();
  }
}

void World::EndConstruction() {
  assert(construction_ > 0);
  if (--construction_ > 0) return;
  // Hooks may construct more; take the list as it stands.
  std::vector<Ref<GameObject>> built;
  built.swap(constructed_);
  for (const Ref<GameObject>& ref : built) {
    GameObject* go = ref.get();
    if (go == nullptr || !go->activeInHierarchy() || go->scene()->hidden()) continue;
    for (std::size_t i = 0; i < go->componentCount(); ++i) {
      Component& c = go->componentAt(i);
      if (!c.IsAlive()) continue;
      if (!c.awoken_) {
        AwakenComponent(c);
      } else if (c.enabled_ && !c.enableDelivered_ && go->activeInHierarchy()) {
        c.enableDelivered_ = true;
        c.OnEnable();
      }
      if (!go->activeInHierarchy()) break;
    }
  }
}

void World::Activate(GameObject& root) {
  if (constructing() || root.scene()->hidden()) return;
  ForEachComponentInHierarchy(root, false, [this](Component& c) {
    if (!c.IsAlive() || !c.gameObject().activeInHierarchy()) return;
    if (!c.awoken_) {
      AwakenComponent(c);
    } else if (c.enabled_ && !c.enableDelivered_) {
      c.enableDelivered_ = true;
      c.OnEnable();
    }
  });
}

void World::Deactivate(GameObject& root) {
  // The subtree is already inactive, so walk it including inactive objects.
  ForEachComponentInHierarchy(root, true, [this](Component& c) {
    StopRoutinesOf(c);
    if (c.enableDelivered_) {
      c.enableDelivered_ = false;
      c.OnDisable();
    }
  });
}

const std::vector<Component*>& World::ComponentsOfType(std::type_index type,
                                                       bool (*matches)(Component*)) {
  TypeCache& cache = typeCaches_[type];
  if (cache.version != componentsVersion_) {
    cache.items.clear();
    for (Component* c : live_) {
      if (c != nullptr && c->IsAlive() && !c->gameObject().scene()->hidden() && matches(c)) {
        cache.items.push_back(c);
      }
    }
    cache.version = componentsVersion_;
  }
  return cache.items;
}

GameObject& World::PrototypeOf(const Template& tmpl) {
  auto it = prototypes_.find(&tmpl);
  if (it != prototypes_.end() && it->second) return *it->second;
  Scene* saved = creationScene_;
  creationScene_ = assets_.get();
  BeginConstruction();
  GameObject& root = GameObject::Create(tmpl.name());
  tmpl.Build(root);
  EndConstruction();
  creationScene_ = saved;
  prototypes_[&tmpl] = Ref<GameObject>(root);
  return root;
}

// --- destruction ---------------------------------------------------------------------
void World::QueueDestroy(GameObject& object, float delay) {
  if (delay > 0.0f) {
    delayedDestroys_.push_back({time_.time + delay, object.lifetime(), &object, nullptr});
    return;
  }
  MarkDestroyed(object);
}

void World::QueueDestroy(Component& component, float delay) {
  if (delay > 0.0f) {
    delayedDestroys_.push_back({time_.time + delay, component.lifetime(), nullptr, &component});
    return;
  }
  if (component.destroyQueued_) return;
  component.destroyQueued_ = true;
  component.MarkDead();
  ++componentsVersion_;
  StopRoutinesOf(component);
  destroyComponents_.push_back(&component);
}

void World::MarkDestroyed(GameObject& object) {
  if (object.destroyQueued_) return;
  destroyObjects_.push_back(&object);
  std::function<void(GameObject&)> mark = [&](GameObject& go) {
    if (go.destroyQueued_) return;
    go.destroyQueued_ = true;
    go.MarkDead();
    for (auto& c : go.components_) {
      c->destroyQueued_ = true;
      c->MarkDead();
      StopRoutinesOf(*c);
    }
    for (auto& child : go.children_) mark(*child);
  };
  mark(object);
  ++componentsVersion_;
}

void World::ProcessDelayedDestroys() {
  if (delayedDestroys_.empty()) return;
  std::vector<DelayedDestroy> due;
  auto split = std::stable_partition(delayedDestroys_.begin(), delayedDestroys_.end(),
                                     [this](const DelayedDestroy& d) {
                                       return d.life->alive && d.due > time_.time + kTimeEpsilon;
                                     });
  due.assign(split, delayedDestroys_.end());
  delayedDestroys_.erase(split, delayedDestroys_.end());
  for (const DelayedDestroy& d : due) {
    if (!d.life->alive) continue;
    if (d.object != nullptr) MarkDestroyed(*d.object);
    if (d.component != nullptr) QueueDestroy(*d.component, 0.0f);
  }
}

void World::FreeComponent(Component& c) {
  if (c.slot_ < live_.size() && live_[c.slot_] == &c) {
    live_[c.slot_] = nullptr;
    liveHasHoles_ = true;
  }
  ++componentsVersion_;
}

void World::FlushDestroyed() {
  auto runHooks = [](Component& c) {
    if (c.enableDelivered_) {
      c.enableDelivered_ = false;
      c.OnDisable();
    }
    if (c.awoken_) {
      c.awoken_ = false;
      c.OnDestroy();
    }
  };
  // Destroyed objects are dead already, so walk their trees directly.
  std::function<void(GameObject&)> treeHooks = [&](GameObject& g) {
    for (std::size_t i = 0; i < g.components_.size(); ++i) runHooks(*g.components_[i]);
    for (std::size_t i = 0; i < g.children_.size(); ++i) treeHooks(*g.children_[i]);
  };
  std::function<void(GameObject&)> unlink = [&](GameObject& g) {
    for (auto& c : g.components_) FreeComponent(*c);
    for (auto& child : g.children_) unlink(*child);
  };

  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    std::vector<GameObject*> objects;
    std::vector<Component*> components;
    // Every hook of the batch runs before anything is freed; hooks may destroy
    // more, which joins the batch.
    std::size_t oi = 0, ci = 0;
    do {
      objects.insert(objects.end(), destroyObjects_.begin(), destroyObjects_.end());
      components.insert(components.end(), destroyComponents_.begin(), destroyComponents_.end());
      destroyObjects_.clear();
      destroyComponents_.clear();
      for (; ci < components.size(); ++ci) runHooks(*components[ci]);
      for (; oi < objects.size(); ++oi) treeHooks(*objects[oi]);
    } while (!destroyObjects_.empty() || !destroyComponents_.empty());

    // Components destroyed on their own (their objects live on).
    for (Component* c : components) {
      GameObject& owner = c->gameObject();
      if (owner.destroyQueued_) continue;  // freed with its object below
      FreeComponent(*c);
      auto& list = owner.components_;
      list.erase(std::remove_if(list.begin(), list.end(),
                                [c](const auto& p) { return p.get() == c; }),
                 list.end());
    }
    // Objects whose parent stays (the others go with their parent).
    for (GameObject* go : objects) {
      if (go->parent_ != nullptr && go->parent_->destroyQueued_) continue;
      unlink(*go);
      std::unique_ptr<GameObject> owned =
          go->parent_ != nullptr ? go->parent_->Release(*go) : go->scene_->ReleaseRoot(*go);
      owned.reset();
    }
  }
}

void World::CompactLive() {
  if (!liveHasHoles_) return;
  std::size_t out = 0;
  for (Component* c : live_) {
    if (c == nullptr) continue;
    c->slot_ = out;
    live_[out++] = c;
  }
  live_.resize(out);
  liveHasHoles_ = false;
}

// --- scenes ------------------------------------------------------------------------------
Scene& World::activeScene() {
  if (activeScene_ == nullptr) activeScene_ = &CreateScene("Untitled");
  return *activeScene_;
}

Scene* World::FindScene(std::string_view name) const {
  for (const auto& scene : scenes_) {
    if (scene->name() == name) return scene.get();
  }
  return nullptr;
}

Scene& World::CreateScene(std::string name) {
  scenes_.push_back(std::make_unique<Scene>(std::move(name), nextSceneHandle_++, false));
  return *scenes_.back();
}

std::shared_ptr<AsyncOperation> World::QueueLoad(std::string name, LoadSceneMode mode, bool unload) {
  auto op = std::make_shared<AsyncOperation>();
  if (!unload && !SceneManager::IsRegistered(name)) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded because it is not registered");
    op->done_ = true;
    op->progress_ = 1.0f;
    return op;
  }
  loads_.push_back({std::move(name), mode, unload, kAsyncLoadFrames, op});
  return op;
}

void World::QueueLoadNextFrame(std::string name, LoadSceneMode mode) {
  auto op = QueueLoad(std::move(name), mode, false);
  if (!loads_.empty() && loads_.back().op == op) loads_.back().framesLeft = 0;
}

void World::AdvanceLoads() {
  if (loads_.empty()) return;
  // One operation at a time, in request order.
  PendingLoad& load = loads_.front();
  if (load.framesLeft > 0) {
    --load.framesLeft;
    load.op->progress_ =
        0.9f * static_cast<float>(kAsyncLoadFrames - load.framesLeft) / (kAsyncLoadFrames + 1);
    return;
  }
  PendingLoad done = std::move(load);
  loads_.erase(loads_.begin());
  if (done.unload) {
    if (Scene* scene = FindScene(done.name)) UnloadNow(*scene);
  } else {
    LoadNow(done.name, done.mode);
  }
  done.op->progress_ = 1.0f;
  done.op->done_ = true;
  if (done.op->completed) done.op->completed();
}

void World::UnloadNow(Scene& scene) {
  for (GameObject* root : scene.GetRootGameObjects()) MarkDestroyed(*root);
  FlushDestroyed();
  scene.loaded_ = false;
  const bool wasActive = activeScene_ == &scene;
  scenes_.erase(std::remove_if(scenes_.begin(), scenes_.end(),
                               [&scene](const auto& s) { return s.get() == &scene; }),
                scenes_.end());
  if (wasActive) activeScene_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

void World::LoadNow(const std::string& name, LoadSceneMode mode) {
  const SceneManager::Builder* builder = SceneManager::FindBuilder(name);
  if (builder == nullptr) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded because it is not registered");
    return;
  }
  if (mode == LoadSceneMode::Single) {
    while (!scenes_.empty()) UnloadNow(*scenes_.back());
  }
  Scene& scene = CreateScene(name);
  if (mode == LoadSceneMode::Single) activeScene_ = &scene;
  Scene* savedCreation = creationScene_;
  creationScene_ = &scene;
  BeginConstruction();
  (*builder)();
  EndConstruction();
  creationScene_ = savedCreation;
  // Index loop: a listener may add listeners.
  for (std::size_t i = 0; i < sceneLoaded_.size(); ++i) sceneLoaded_[i](scene, mode);
}

// --- routines ---------------------------------------------------------------------------
RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
  if (!routine.valid()) return {};
  if (!owner.IsAlive() || !owner.gameObject().activeInHierarchy()) {
    Debug::LogWarning("Routine couldn't be started because the object is inactive", &owner);
    return {};
  }
  auto slot = std::make_unique<RoutineSlot>();
  slot->routine = std::move(routine);
  slot->owner = &owner;
  slot->ownerLife = owner.lifetime();
  slot->state = std::make_shared<RoutineState>();
  RoutineHandle handle(slot->state);
  if (!Resume(*slot)) return handle;
  routines_.push_back(std::move(slot));
  return handle;
}

void World::StopRoutine(const RoutineHandle& handle) {
  if (handle.state()) handle.state()->stopped = true;
}

void World::StopRoutinesOf(const Component& owner) {
  for (auto& slot : routines_) {
    if (slot->owner == &owner) slot->state->stopped = true;
  }
}

bool World::Resume(RoutineSlot& slot) {
  bool more = false;
  try {
    more = slot.routine.Step();
  } catch (const std::exception& e) {
    Debug::LogError(std::string("Routine failed: ") + e.what());
    more = false;
  }
  if (!more || slot.state->stopped || !slot.ownerLife->alive) {
    slot.state->finished = true;
    ResumeWaitersOf(*slot.state);
    return false;
  }
  ArmWait(slot);
  return true;
}

void World::ResumeWaitersOf(const RoutineState& finished) {
  // A routine waiting for another one carries on in the same frame it ends.
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    RoutineSlot& waiter = *routines_[i];
    if (waiter.state->finished || waiter.state->stopped || !waiter.ownerLife->alive) continue;
    const RoutineWait& wait = waiter.routine.currentWait();
    if (wait.kind == WaitKind::Routine && wait.other.state().get() == &finished) Resume(waiter);
  }
}

void World::ArmWait(RoutineSlot& slot) {
  const RoutineWait& wait = slot.routine.currentWait();
  slot.startedFrame = time_.frameCount;
  slot.armedAtEnd = stage_ == FrameStage::EndOfFrame;
  switch (wait.kind) {
    case WaitKind::Seconds:
      slot.deadline = time_.time + wait.seconds;
      break;
    case WaitKind::UnscaledSeconds:
      slot.deadline = time_.unscaledTime + wait.seconds;
      break;
    case WaitKind::Frames:
      slot.framesLeft = std::max(1, wait.frames);
      break;
    default:
      break;
  }
}

bool World::WaitSatisfied(RoutineSlot& slot, bool endOfFrame) {
  const RoutineWait& wait = slot.routine.currentWait();
  if (wait.kind == WaitKind::EndOfFrame) {
    return endOfFrame && (slot.startedFrame < time_.frameCount || !slot.armedAtEnd);
  }
  if (endOfFrame) return false;
  // Everything else resumes in a later frame than the one that armed it.
  if (slot.startedFrame >= time_.frameCount) return false;
  switch (wait.kind) {
    case WaitKind::None:
      return true;
    case WaitKind::Seconds:
      return time_.time + kTimeEpsilon >= slot.deadline;
    case WaitKind::UnscaledSeconds:
      return time_.unscaledTime + kTimeEpsilon >= slot.deadline;
    case WaitKind::Frames:
      return --slot.framesLeft <= 0;
    case WaitKind::Until:
      return !wait.until || wait.until();
    case WaitKind::Routine:
      return !wait.other.running();
    case WaitKind::EndOfFrame:
      return false;
  }
  return true;
}

void World::ResumeRoutines(bool endOfFrame) {
  const std::size_t n = routines_.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineSlot& slot = *routines_[i];
    if (slot.state->finished) continue;
    if (slot.state->stopped || !slot.ownerLife->alive) {
      slot.state->finished = true;
      continue;
    }
    if (!WaitSatisfied(slot, endOfFrame)) continue;
    Resume(slot);
  }
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](const auto& s) { return s->state->finished; }),
                  routines_.end());
}

}  // namespace cw
