#pragma once
// Internal to the object model: a world's scenes and their loading. It holds the loaded
// scenes (in load order), the scene kept across loads ("DontDestroyOnLoad"), the hidden scene
// of template prototypes ("Assets"), the active scene, and the queue of asynchronous loads and
// unloads, which the SceneLoading stage advances one at a time.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/scene.h"

namespace cw {

class ComponentLifecycle;
class DestructionQueue;
class GameObject;

class SceneLoader {
 public:
  using LoadedListener = std::function<void(Scene&, LoadSceneMode)>;

  SceneLoader(ComponentLifecycle& lifecycle, DestructionQueue& destruction);
  ~SceneLoader();

  Scene& activeScene();
  void SetActiveScene(Scene& scene) { active_ = &scene; }
  Scene& persistentScene() { return *persistent_; }
  Scene& assetScene() { return *assets_; }
  // Where GameObject::Create puts root objects: the scene being built, or the active scene.
  Scene& creationScene() { return creation_ != nullptr ? *creation_ : activeScene(); }
  Scene* Find(std::string_view name) const;
  const std::vector<std::unique_ptr<Scene>>& scenes() const noexcept { return scenes_; }

  std::shared_ptr<AsyncOperation> QueueLoad(std::string name, LoadSceneMode mode, bool unload);
  // A load that completes at the start of the next frame.
  void QueueLoadNextFrame(std::string name, LoadSceneMode mode);
  // The SceneLoading stage: the first pending operation advances or completes.
  void Advance();
  void AddLoadedListener(LoadedListener listener) { loaded_.push_back(std::move(listener)); }

  // The template built once into the asset scene.
  GameObject& PrototypeOf(const Template& tmpl);

  // Every root object of every scene, the asset scene last.
  std::vector<GameObject*> AllRoots() const;
  // Drops the prototypes and every scene (world shutdown, after the objects are destroyed).
  void Clear();

 private:
  Scene& Create(std::string name);
  void LoadNow(const std::string& name, LoadSceneMode mode);
  void UnloadNow(Scene& scene);

  struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
    bool unload;
    int framesLeft;
    std::shared_ptr<AsyncOperation> op;
  };

  ComponentLifecycle& lifecycle_;
  DestructionQueue& destruction_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> assets_;
  Scene* active_ = nullptr;
  Scene* creation_ = nullptr;
  int nextHandle_ = 1;
  std::vector<PendingLoad> loads_;
  std::vector<LoadedListener> loaded_;
  std::map<const Template*, Ref<GameObject>> prototypes_;
};

}  // namespace cw
