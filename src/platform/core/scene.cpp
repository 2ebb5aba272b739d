/*
 * Keeps the root objects each scene owns, a process-wide table of scene builders, and the code
 * that stamps out templates. Registration and name queries touch only that table, while loads,
 * unloads, scene look-ups and template prototypes go to the loader of the current world. Moving an
 * object between scenes hands its owning pointer from one root list to the other. Instantiating a
 * template creates a root in the current world and runs the builder on it inside one construction
 * bracket.
 */
#include "platform/core/scene.h"

#include <algorithm>
#include <map>

#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/core/world_internal.h"

namespace cw {
namespace {
// Being local to the function, the map is built on first use, so registration works even from
// another file's static initialiser. The transparent comparator lets find take a string_view
// without making a string.
std::map<std::string, SceneManager::Builder, std::less<>>& Builders() {
  static std::map<std::string, SceneManager::Builder, std::less<>> builders;
  return builders;
}
}  // namespace

// --- Scene ------------------------------------------------------------------------
Scene::Scene(std::string name, int handle, bool hidden)
    : name_(std::move(name)), handle_(handle), hidden_(hidden) {}
// Defined here because destroying the owned roots needs the complete GameObject type, which the
// header only declares.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (const auto& root : roots_) {
    // A destroyed root stays in the list until its memory is reclaimed, so the result can be
    // shorter than rootCount().
    if (root->IsAlive()) out.push_back(root.get());
  }
  return out;
}

void Scene::AddRoot(std::unique_ptr<GameObject> object, std::size_t index) {
  object->parent_ = nullptr;
  if (object->scene_ != this) object->SetSceneRecursive(this);
  // Clamping turns the default index, the largest size_t, into an append: with 3 roots it becomes
  // 3, the end. Index 1 would insert before the second root.
  index = std::min(index, roots_.size());
  roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(index), std::move(object));
}

std::unique_ptr<GameObject> Scene::ReleaseRoot(GameObject& object) {
  auto it = std::find_if(roots_.begin(), roots_.end(),
                         [&object](const auto& r) { return r.get() == &object; });
  // Null means the object is not a root of this scene, and the list is left unchanged.
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<GameObject> out = std::move(*it);
  roots_.erase(it);
  return out;
}

// --- SceneManager -------------------------------------------------------------------
void SceneManager::RegisterScene(std::string name, Builder builder) {
  // Registering a name again replaces its builder.
  Builders().insert_or_assign(std::move(name), std::move(builder));
}

bool SceneManager::IsRegistered(std::string_view name) {
  return Builders().find(name) != Builders().end();
}

std::vector<std::string> SceneManager::RegisteredNames() {
  std::vector<std::string> names;
  names.reserve(Builders().size());
  for (const auto& entry : Builders()) names.push_back(entry.first);
  std::sort(names.begin(), names.end());
  return names;
}

// The pointer refers into the map, whose entries do not move when others are added; registering
// the name again changes the builder it points to.
const SceneManager::Builder* SceneManager::FindBuilder(std::string_view name) {
  auto it = Builders().find(name);
  return it == Builders().end() ? nullptr : &it->second;
}

namespace {
SceneLoader& Loader() {
  return WorldAccess::scenes(World::Current());
}
}  // namespace

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name,
                                                             LoadSceneMode mode) {
  return Loader().QueueLoad(std::string(name), mode, false);
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  Loader().QueueLoadNextFrame(std::string(name), mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  // The final true marks this request as an unload; LoadSceneAsync passes false to the same call.
  return Loader().QueueLoad(std::string(name), LoadSceneMode::Additive, true);
}

Scene* SceneManager::GetActiveScene() {
  return &Loader().activeScene();
}
void SceneManager::SetActiveScene(Scene& scene) {
  Loader().SetActiveScene(scene);
}
Scene* SceneManager::GetSceneByName(std::string_view name) {
  return Loader().Find(name);
}
std::size_t SceneManager::sceneCount() {
  return Loader().scenes().size();
}
Scene& SceneManager::GetSceneAt(std::size_t index) {
  return *Loader().scenes().at(index);
}

void SceneManager::MoveGameObjectToScene(GameObject& object, Scene& scene) {
  if (object.scene() == &scene) return;
  // ReleaseRoot searches only the root list, so a child has to be refused here.
  if (object.parent() != nullptr) {
    Debug::LogError("Only root objects can move to another scene", &object);
    return;
  }
  std::unique_ptr<GameObject> owned = object.scene()->ReleaseRoot(object);
  if (owned) scene.AddRoot(std::move(owned));
}

void SceneManager::AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener) {
  Loader().AddLoadedListener(std::move(listener));
}

// --- Template -------------------------------------------------------------------------
Template::Template(std::string name, Builder builder)
    : name_(std::move(name)), builder_(std::move(builder)) {}

void Template::Build(GameObject& root) const {
  // Calling an empty std::function throws, so a template without a builder yields just the bare
  // root.
  if (builder_) builder_(root);
}

const GameObject& Template::Prototype() const {
  return Loader().PrototypeOf(*this);
}

// Returns the template so that calls can be chained: marking "a" as 1 and then as 2 leaves one
// entry holding 2.
Template& Template::Mark(std::string_view key, int value) {
  for (auto& [k, v] : marks_) {
    if (k == key) {
      v = value;
      return *this;
    }
  }
  marks_.emplace_back(std::string(key), value);
  return *this;
}

std::optional<int> Template::MarkOf(std::string_view key) const {
  for (const auto& [k, v] : marks_) {
    if (k == key) return v;
  }
  // An empty result keeps a missing key distinct from one marked 0.
  return std::nullopt;
}

GameObject& Template::Instantiate(Transform* parent) const {
  World& world = World::Current();
  world.BeginConstruction();
  GameObject& root = GameObject::Create(name_, parent);
  Build(root);
  world.EndConstruction();
  return root;
}

GameObject& Template::Instantiate(Vec3 position, Quat rotation, Transform* parent) const {
  World& world = World::Current();
  world.BeginConstruction();
  GameObject& root = GameObject::Create(name_, parent);
  Build(root);
  // Placed after Build so the requested pose wins over one the builder gave the root, and before
  // EndConstruction so it is set when construction closes.
  root.transform().SetPositionAndRotation(position, rotation);
  world.EndConstruction();
  return root;
}

}  // namespace cw
