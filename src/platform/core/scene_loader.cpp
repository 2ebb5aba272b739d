/*
 * Holds a world's scenes and carries out queued loads and unloads. Advance works on the front of
 * the queue only, counting its frames down before LoadNow or UnloadNow does the whole job in one
 * call. While a scene or prototype is being built, creation_ redirects new root objects into it,
 * and the earlier value is put back afterwards. The persistent and asset scenes are kept outside
 * scenes_, so look-ups by name and single-mode loads do not touch them.
 */
#include "platform/core/scene_loader.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/core/destruction_queue.h"
#include "platform/core/lifecycle.h"
#include "platform/core/object.h"

namespace cw {
namespace {
// Frames an asynchronous load takes before it completes.
constexpr int kAsyncLoadFrames = 2;

void LogNotRegistered(const std::string& name) {
  Debug::LogError("Scene '" + name + "' couldn't be loaded because it is not registered");
}
}  // namespace

SceneLoader::SceneLoader(ComponentLifecycle& lifecycle, DestructionQueue& destruction)
    : lifecycle_(lifecycle),
      destruction_(destruction),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", 0, false)),
      assets_(std::make_unique<Scene>("Assets", -1, true)) {
  active_ = &Create("Untitled");
}

SceneLoader::~SceneLoader() = default;

// The active scene is null after the last one is unloaded; an empty scene is then created so
// callers get a valid reference.
Scene& SceneLoader::activeScene() {
  if (active_ == nullptr) active_ = &Create("Untitled");
  return *active_;
}

Scene* SceneLoader::Find(std::string_view name) const {
  for (const auto& scene : scenes_) {
    if (scene->name() == name) return scene.get();
  }
  return nullptr;
}

Scene& SceneLoader::Create(std::string name) {
  scenes_.push_back(std::make_unique<Scene>(std::move(name), nextHandle_++, false));
  return *scenes_.back();
}

std::shared_ptr<AsyncOperation> SceneLoader::QueueLoad(std::string name, LoadSceneMode mode,
                                                       bool unload) {
  auto op = std::make_shared<AsyncOperation>();
  if (!unload && !SceneManager::IsRegistered(name)) {
    LogNotRegistered(name);
    op->done_ = true;
    op->progress_ = 1.0f;
    return op;
  }
  loads_.push_back({std::move(name), mode, unload, kAsyncLoadFrames, op});
  return op;
}

void SceneLoader::QueueLoadNextFrame(std::string name, LoadSceneMode mode) {
  auto op = QueueLoad(std::move(name), mode, false);
  // A rejected name queues nothing, so the comparison keeps this from zeroing the countdown of
  // some other operation at the back.
  if (!loads_.empty() && loads_.back().op == op) loads_.back().framesLeft = 0;
}

void SceneLoader::Advance() {
  if (loads_.empty()) return;
  // One operation at a time, in request order.
  PendingLoad& load = loads_.front();
  // With 2 frames to wait, successive calls report 0.3 and 0.6, and the third completes the
  // operation.
  if (load.framesLeft > 0) {
    --load.framesLeft;
    load.op->progress_ =
        0.9f * static_cast<float>(kAsyncLoadFrames - load.framesLeft) / (kAsyncLoadFrames + 1);
    return;
  }
  // Taken out of the queue before it runs, because builders, listeners and the completed callback
  // may queue more loads and move the vector's elements.
  PendingLoad done = std::move(load);
  loads_.erase(loads_.begin());
  if (done.unload) {
    if (Scene* scene = Find(done.name)) UnloadNow(*scene);
  } else {
    LoadNow(done.name, done.mode);
  }
  done.op->progress_ = 1.0f;
  done.op->done_ = true;
  if (done.op->completed) done.op->completed();
}

void SceneLoader::UnloadNow(Scene& scene) {
  // The objects are marked and flushed while their scene still exists; erasing it below frees it.
  for (GameObject* root : scene.GetRootGameObjects()) destruction_.MarkDestroyed(*root);
  destruction_.Flush();
  scene.loaded_ = false;
  const bool wasActive = active_ == &scene;
  scenes_.erase(std::remove_if(scenes_.begin(), scenes_.end(),
                               [&scene](const auto& s) { return s.get() == &scene; }),
                scenes_.end());
  // The longest-loaded remaining scene takes over.
  if (wasActive) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

void SceneLoader::LoadNow(const std::string& name, LoadSceneMode mode) {
  const SceneManager::Builder* builder = SceneManager::FindBuilder(name);
  // Checked before anything is unloaded, so a missing builder leaves the current scenes in place.
  if (builder == nullptr) {
    LogNotRegistered(name);
    return;
  }
  if (mode == LoadSceneMode::Single) {
    while (!scenes_.empty()) UnloadNow(*scenes_.back());
  }
  Scene& scene = Create(name);
  if (mode == LoadSceneMode::Single) active_ = &scene;
  // Saved rather than reset to null, since a builder can ask for a template's prototype, which
  // switches creation_ too.
  Scene* savedCreation = creation_;
  creation_ = &scene;
  lifecycle_.BeginConstruction();
  (*builder)();
  lifecycle_.EndConstruction();
  creation_ = savedCreation;
  // Index loop: a listener may add listeners.
  for (std::size_t i = 0; i < loaded_.size(); ++i) loaded_[i](scene, mode);
}

GameObject& SceneLoader::PrototypeOf(const Template& tmpl) {
  auto it = prototypes_.find(&tmpl);
  // The cache is keyed by the template's address; an entry whose reference no longer holds is
  // rebuilt and replaced.
  if (it != prototypes_.end() && it->second) return *it->second;
  Scene* saved = creation_;
  creation_ = assets_.get();
  lifecycle_.BeginConstruction();
  GameObject& root = GameObject::Create(tmpl.name());
  tmpl.Build(root);
  lifecycle_.EndConstruction();
  creation_ = saved;
  prototypes_[&tmpl] = Ref<GameObject>(root);
  return root;
}

std::vector<GameObject*> SceneLoader::AllRoots() const {
  std::vector<GameObject*> roots;
  auto add = [&roots](const Scene& scene) {
    for (GameObject* root : scene.GetRootGameObjects()) roots.push_back(root);
  };
  for (const auto& scene : scenes_) add(*scene);
  add(*persistent_);
  add(*assets_);
  return roots;
}

void SceneLoader::Clear() {
  prototypes_.clear();
  scenes_.clear();
  // The scene it pointed to has just been freed.
  active_ = nullptr;
}

}  // namespace cw
