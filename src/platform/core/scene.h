#pragma once
// Scenes, scene loading and templates.
//
// A scene is registered by name with a builder that creates its objects. A
// single-mode load destroys every object that was not marked to survive loads
// and builds the new scene; an additive load builds it beside the others.
// Loads are asynchronous: they complete over a few frames and are polled.
//
// A template is a builder that creates a fresh object tree. Its prototype, built
// once into a hidden scene that never runs, can be read before instantiation.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/mathf.h"
#include "platform/core/ref.h"

namespace cw {

class GameObject;
class Transform;

class Scene {
 public:
  Scene(std::string name, int handle, bool hidden);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const noexcept { return name_; }
  int handle() const noexcept { return handle_; }
  bool isLoaded() const noexcept { return loaded_; }
  // Hidden scenes (template prototypes) get no lifecycle calls and no look-ups.
  bool hidden() const noexcept { return hidden_; }
  std::size_t rootCount() const noexcept { return roots_.size(); }
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class SceneLoader;
  friend class DestructionQueue;
  friend class GameObject;
  friend class Transform;
  friend class SceneManager;

  void AddRoot(std::unique_ptr<GameObject> object,
               std::size_t index = static_cast<std::size_t>(-1));
  std::unique_ptr<GameObject> ReleaseRoot(GameObject& object);

  std::string name_;
  int handle_;
  bool hidden_;
  bool loaded_ = true;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

enum class LoadSceneMode { Single, Additive };

// Progress of an asynchronous load or unload.
class AsyncOperation {
 public:
  float progress() const noexcept { return progress_; }
  bool isDone() const noexcept { return done_; }
  // Called once when the operation completes.
  std::function<void()> completed;

 private:
  friend class SceneLoader;
  float progress_ = 0.0f;
  bool done_ = false;
};

class SceneManager {
 public:
  using Builder = std::function<void()>;

  // Builders are process-wide: content registers its scenes once at start-up.
  static void RegisterScene(std::string name, Builder builder);
  static bool IsRegistered(std::string_view name);
  // Every registered scene name, in name order.
  static std::vector<std::string> RegisteredNames();

  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  // Completes at the start of the next frame (nothing is destroyed under a
  // running frame call).
  static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

  static Scene* GetActiveScene();
  static void SetActiveScene(Scene& scene);
  static Scene* GetSceneByName(std::string_view name);
  static std::size_t sceneCount();
  static Scene& GetSceneAt(std::size_t index);
  static void MoveGameObjectToScene(GameObject& object, Scene& scene);

  // Raised after a scene finished loading (name, mode).
  static void AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener);
  static const Builder* FindBuilder(std::string_view name);
};

class Template {
 public:
  using Builder = std::function<void(GameObject& root)>;

  Template(std::string name, Builder builder);
  const std::string& name() const noexcept { return name_; }

  // The template built once into the hidden asset scene, for inspection only.
  const GameObject& Prototype() const;
  // Small facts the author states about what the template builds (a level's mold, its kind),
  // read without building it. Setting a key again replaces its value.
  Template& Mark(std::string_view key, int value);
  std::optional<int> MarkOf(std::string_view key) const;
  GameObject& Instantiate(Transform* parent = nullptr) const;
  GameObject& Instantiate(Vec3 position, Quat rotation, Transform* parent = nullptr) const;

 private:
  friend class SceneLoader;
  void Build(GameObject& root) const;
  std::string name_;
  Builder builder_;
  std::vector<std::pair<std::string, int>> marks_;
};

}  // namespace cw
