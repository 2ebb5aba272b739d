/*
 * Builds the parts of a world, drives them through the stages of a frame and takes them down
 * again. Step advances time once and then runs each stage in a fixed order, with the world's own
 * part ahead of its services. The static current_ pointer is what World::Current() returns, so
 * construction, Step and destruction each save or restore it.
 */
#include "platform/core/world.h"

#include <cassert>

#include "platform/core/input.h"
#include "platform/core/object.h"
#include "platform/core/world_internal.h"

namespace cw {

World* World::current_ = nullptr;

// Parts are handed others built before them. Members initialise in the order the header declares
// them, so reordering those fields could dereference a pointer that is not yet set.
World::World(const ServiceList& services, std::unique_ptr<Clock> clock)
    : time_(std::move(clock)),
      components_(std::make_unique<ComponentIndex>()),
      routines_(std::make_unique<RoutineScheduler>(time_.state(), stage_)),
      lifecycle_(std::make_unique<ComponentLifecycle>(*components_, *routines_)),
      destruction_(std::make_unique<DestructionQueue>(time_.state(), *components_, *routines_)),
      scenes_(std::make_unique<SceneLoader>(*lifecycle_, *destruction_)) {
  // Remembering the previous world lets worlds nest, provided they are destroyed in reverse order
  // of creation. This world becomes current before its services are created, so their constructors
  // can reach it.
  previous_ = current_;
  current_ = this;
  services_.Create(services);
  for (const ServiceList::Connection& connect : services.connections()) connect(*this);
}

World::~World() {
  // Routines first (their frames may hold references into objects), then every
  // object with its hooks, then the services the hooks may have used.
  routines_->Clear();
  // Destruction hooks may create new root objects, so the roots are gathered again after each
  // flush. The limit of four passes stops hooks that keep creating objects from holding up
  // shutdown forever.
  for (int pass = 0; pass < 4; ++pass) {
    const std::vector<GameObject*> roots = scenes_->AllRoots();
    if (roots.empty()) break;
    for (GameObject* root : roots) destruction_->MarkDestroyed(*root);
    destruction_->Flush();
    routines_->Clear();
  }
  scenes_->Clear();
  services_.Clear();
  current_ = previous_;
}

World& World::Current() {
  assert(current_ != nullptr && "no world is running");
  return *current_;
}

bool World::HasCurrent() noexcept {
  return current_ != nullptr;
}

void World::Step() {
  // A world can be stepped while another is current; the outer one is put back at the end.
  World* outer = current_;
  current_ = this;
  time_.Advance();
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

void World::RunStage(FrameStage stage) {
  stage_ = stage;
  switch (stage) {
    case FrameStage::Input:
      InputInjector::BeginFrame();
      break;
    case FrameStage::SceneLoading:
      scenes_->Advance();
      break;
    case FrameStage::Update:
      lifecycle_->RunUpdates();
      break;
    case FrameStage::Routines:
      routines_->Resume(false);
      break;
    case FrameStage::LateUpdate:
      lifecycle_->RunLateUpdates();
      break;
    case FrameStage::EndOfFrame:
      routines_->Resume(true);
      break;
    case FrameStage::Destruction:
      // Delays that have run out are queued before the flush, so those objects go in this same
      // frame.
      destruction_->QueueDueDelays();
      destruction_->Flush();
      components_->Compact();
      break;
    default:
      break;
  }
  services_.RunStage(stage);
}

Scene& World::activeScene() {
  return scenes_->activeScene();
}
Scene& World::persistentScene() {
  return scenes_->persistentScene();
}
const std::vector<std::unique_ptr<Scene>>& World::scenes() const {
  return scenes_->scenes();
}

void World::BeginConstruction() {
  lifecycle_->BeginConstruction();
}
void World::EndConstruction() {
  lifecycle_->EndConstruction();
}
void World::FlushDestroyed() {
  destruction_->Flush();
}
std::size_t World::routineCount() const {
  return routines_->count();
}

}  // namespace cw
