/*
 * Implements the scene graph's objects and components: creation, attachment, activation, cloning,
 * look-ups and requests for destruction. GameObject::Create hands ownership to a parent or a
 * scene, Attach hands each component to its object, and from there the current World's lifecycle
 * service decides when hooks run. Activity is kept as two flags, the object's own and the one
 * combined with its ancestors, and hooks follow changes of the combined one. Instantiate wraps the
 * copying of a whole tree in one construction, so hooks wait until the tree is complete. Look-ups
 * by name or tag walk the loaded scenes from their roots, while look-ups by type go to the
 * component index.
 */
#include "platform/core/object.h"

#include <algorithm>
#include <map>

#include "platform/base/log.h"
#include "platform/core/world_internal.h"

namespace cw {
namespace {

// Ids start at 1 and rise by one per object, so an id is not reused when its object goes away.
std::uint64_t NextInstanceId() {
  static std::uint64_t next = 1;
  return next++;
}

struct RegistryEntry {
  ComponentRegistry::Factory factory;
  std::type_index type;
};

// The map is a function-local static so that registrations made by static initialisers in other
// source files find it already built, whatever order those files are initialised in. std::less<>
// lets find take a string_view without building a string.
std::map<std::string, RegistryEntry, std::less<>>& Registry() {
  static std::map<std::string, RegistryEntry, std::less<>> registry;
  return registry;
}

std::string ObjectName(const Object& object) {
  return object.DebugName();
}

// Log records name their context object from the moment the engine is loaded.
[[maybe_unused]] const bool kLogNamesObjects = (Debug::SetContextNamer(&ObjectName), true);

}  // namespace

// --- Object -------------------------------------------------------------------
Object::Object() : life_(std::make_shared<Lifetime>()), id_(NextInstanceId()) {}
// Refs share this record and outlive the object, so marking it dead here empties them even when
// the object was deleted without being marked first.
Object::~Object() { life_->alive = false; }

// --- Component ----------------------------------------------------------------
Component::Component() = default;
// Only the enabled flag is copied. The fresh Object base gives the copy its own id and liveness
// record, and the owner, awoken and started fields keep their defaults, so the copy goes through
// its own lifecycle.
Component::Component(const Component& other) : Object(), enabled_(other.enabled_) {}
Component::~Component() = default;

Transform& Component::transform() const noexcept { return owner_->transform(); }

// The owner is null until Attach, so a component that is not yet attached is named by its class
// alone.
std::string Component::DebugName() const {
  std::string name(ClassName());
  if (owner_ != nullptr) name = owner_->name() + " (" + name + ")";
  return name;
}

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // Before Awake only the flag changes; OnEnable is not sent from here to a component that has not
  // been awoken.
  if (!awoken_ || !IsAlive()) return;
  if (value && !enableDelivered_ && owner_->activeInHierarchy()) {
    // The flag is set before the hook runs, so a nested call sees the right state: if OnEnable
    // calls SetEnabled(false), enableDelivered_ is already true and the matching OnDisable is
    // sent.
    enableDelivered_ = true;
    ComponentLifecycle::Call(*this, Hook::OnEnable);
  } else if (!value && enableDelivered_) {
    enableDelivered_ = false;
    ComponentLifecycle::Call(*this, Hook::OnDisable);
  }
}

bool Component::isActiveAndEnabled() const noexcept {
  return IsAlive() && enabled_ && owner_ != nullptr && owner_->activeInHierarchy();
}

bool Component::ReceivesFrameCalls() const noexcept {
  return IsAlive() && enabled_ && awoken_ && owner_->activeInHierarchy() &&
         !owner_->scene()->hidden();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return WorldAccess::routines(World::Current()).Start(*this, std::move(routine));
}
void Component::StopRoutine(const RoutineHandle& handle) {
  WorldAccess::routines(World::Current()).Stop(handle);
}
void Component::StopAllRoutines() { WorldAccess::routines(World::Current()).StopAllOf(*this); }

// --- ComponentRegistry ----------------------------------------------------------
void ComponentRegistry::Add(std::string_view name, Factory factory, std::type_index type) {
  // A second registration under the same name replaces the first.
  Registry().insert_or_assign(std::string(name), RegistryEntry{std::move(factory), type});
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
  auto it = Registry().find(name);
  if (it == Registry().end()) return nullptr;
  return it->second.factory();
}

bool ComponentRegistry::Has(std::string_view name) { return Registry().find(name) != Registry().end(); }

// Scans in name order, so a class registered under two names yields the one that sorts first. The
// view points at the map's own key, which stays in place as further entries are added.
std::string_view ComponentRegistry::NameOf(std::type_index type) {
  for (const auto& [name, entry] : Registry()) {
    if (entry.type == type) return name;
  }
  return {};
}

// --- GameObject -------------------------------------------------------------------
GameObject::GameObject(std::string name, Scene* scene)
    : name_(std::move(name)), scene_(scene), transform_(this) {}

GameObject::~GameObject() {
  // Children and components go first, while this object is still whole.
  children_.clear();
  components_.clear();
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
  World& world = World::Current();
  ComponentLifecycle& lifecycle = WorldAccess::lifecycle(world);
  // A parent's scene wins over the creation scene, which keeps a tree within one scene.
  Scene& scene =
      parent != nullptr ? *parent->gameObject().scene() : WorldAccess::scenes(world).creationScene();
  auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), &scene));
  GameObject& ref = *object;
  if (parent != nullptr) {
    GameObject& p = parent->gameObject();
    ref.parent_ = &p;
    // A new object has its own flag on, so its combined flag is simply the parent's.
    ref.activeInHierarchy_ = p.activeInHierarchy_;
    p.children_.push_back(std::move(object));
  } else {
    scene.AddRoot(std::move(object));
  }
  if (lifecycle.constructing()) lifecycle.NoteConstructed(ref);
  return ref;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  // The owner and the list entry must be in place before OnAttached, since Awake may run inside
  // that call and use gameObject() or GetComponent().
  c.owner_ = this;
  components_.push_back(std::move(component));
  WorldAccess::lifecycle(World::Current()).OnAttached(c);
}

Component* GameObject::AddComponent(std::string_view className) {
  std::unique_ptr<Component> component = ComponentRegistry::Create(className);
  if (!component) {
    Debug::LogError("No component class is registered under the name " + std::string(className), this);
    return nullptr;
  }
  Component* raw = component.get();
  Attach(std::move(component));
  return raw;
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value || !IsAlive()) return;
  activeSelf_ = value;
  const bool was = activeInHierarchy_;
  // The whole subtree's flags are refreshed before any hook runs, so hooks see the final state.
  // Turning on a child of an inactive parent sets activeSelf_ but leaves the combined flag false,
  // so no hook is sent; activating the parent later reaches the child through RefreshActive.
  RefreshActive(parent_ == nullptr || parent_->activeInHierarchy_);
  if (was == activeInHierarchy_) return;
  ComponentLifecycle& lifecycle = WorldAccess::lifecycle(World::Current());
  if (activeInHierarchy_) {
    lifecycle.Activate(*this);
  } else {
    lifecycle.Deactivate(*this);
  }
}

void GameObject::RefreshActive(bool parentActive) {
  activeInHierarchy_ = parentActive && activeSelf_;
  for (auto& child : children_) child->RefreshActive(activeInHierarchy_);
}

void GameObject::ForEachInHierarchy(const std::function<void(GameObject&)>& visit,
                                    bool includeInactive) {
  // An inactive or dead object hides its whole subtree, not just itself.
  if (!IsAlive() || (!includeInactive && !activeInHierarchy())) return;
  visit(*this);
  // Index loop: the visitor may add children.
  for (std::size_t i = 0; i < children_.size(); ++i) {
    children_[i]->ForEachInHierarchy(visit, includeInactive);
  }
}

std::vector<GameObject*> GameObject::GetChildrenWithTag(std::string_view tag,
                                                        bool includeInactive) const {
  std::vector<GameObject*> out;
  for (const auto& child : children_) {
    child->ForEachInHierarchy(
        [&](GameObject& go) {
          if (go.CompareTag(tag)) out.push_back(&go);
        },
        includeInactive);
  }
  return out;
}

// Hands ownership to the caller, or returns null if the object is not a direct child. Scene and
// active flags are left as they were, so the caller has to bring them up to date.
std::unique_ptr<GameObject> GameObject::Release(GameObject& child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&child](const auto& c) { return c.get() == &child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<GameObject> out = std::move(*it);
  children_.erase(it);
  out->parent_ = nullptr;
  return out;
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursive(scene);
}

// --- destruction and cloning ----------------------------------------------------------
void Destroy(GameObject* object, float delay) {
  if (object == nullptr || !object->IsAlive()) return;
  WorldAccess::destruction(World::Current()).Queue(*object, delay);
}

void Destroy(Component* component, float delay) {
  if (component == nullptr || !component->IsAlive()) return;
  WorldAccess::destruction(World::Current()).Queue(*component, delay);
}

void DontDestroyOnLoad(GameObject& object) {
  Scene& persistent = World::Current().persistentScene();
  // Scenes own only roots, so the object leaves its parent before it changes scene.
  if (object.parent() != nullptr) object.transform().SetParent(nullptr, true);
  if (object.scene() != &persistent) SceneManager::MoveGameObjectToScene(object, persistent);
}

namespace {
void CloneInto(const GameObject& source, GameObject& target) {
  target.SetTag(source.tag());
  target.SetLayer(source.layer());
  target.transform().SetLocalPosition(source.transform().localPosition());
  target.transform().SetLocalRotation(source.transform().localRotation());
  target.transform().SetLocalScale(source.transform().localScale());
  // Done before components and children are added, so that they join an object that is already
  // inactive; child copies take the combined flag from it in Create.
  if (!source.activeSelf()) target.SetActive(false);
  for (std::size_t i = 0; i < source.componentCount(); ++i) {
    const Component& c = source.componentAt(i);
    if (!c.IsAlive()) continue;
    std::unique_ptr<Component> copy = c.Clone();
    if (!copy) {
      Debug::LogWarning("Component " + std::string(c.ClassName()) + " cannot be copied", &source);
      continue;
    }
    target.AddComponentInstance(std::move(copy));
  }
  for (std::size_t i = 0; i < source.childCount(); ++i) {
    const GameObject& child = source.childAt(i);
    if (!child.IsAlive()) continue;
    GameObject& copy = GameObject::Create(child.name(), &target.transform());
    CloneInto(child, copy);
  }
}
}  // namespace

GameObject& Instantiate(const GameObject& original, Transform* parent) {
  World& world = World::Current();
  // Holds back Awake and OnEnable until every component and child is copied. Inside an outer
  // construction they wait for that one to close.
  world.BeginConstruction();
  GameObject& root = GameObject::Create(original.name(), parent);
  CloneInto(original, root);
  world.EndConstruction();
  return root;
}

// --- look-ups -----------------------------------------------------------------------
namespace detail {
const std::vector<Component*>& ComponentsOfType(std::type_index type, bool (*matches)(Component*)) {
  return WorldAccess::components(World::Current()).OfType(type, matches);
}
}  // namespace detail

namespace {
template <class Pred>
void ForEachLoadedObject(Pred&& pred) {
  World& world = World::Current();
  auto visitScene = [&](Scene& scene) {
    for (GameObject* root : scene.GetRootGameObjects()) {
      bool stop = false;
      root->ForEachInHierarchy(
          [&](GameObject& go) {
            // The walk cannot be cut short, so after a match the remaining visits under this root
            // do nothing; the flag then ends the search before the next root.
            if (!stop && pred(go)) stop = true;
          },
          false);
      if (stop) return true;
    }
    return false;
  };
  for (const auto& scene : world.scenes()) {
    if (visitScene(*scene)) return;
  }
  // Persistent objects are searched last, so a match in the listed scenes wins.
  visitScene(world.persistentScene());
}
}  // namespace

GameObject* FindGameObject(std::string_view name) {
  GameObject* found = nullptr;
  ForEachLoadedObject([&](GameObject& go) {
    if (go.name() != name) return false;
    found = &go;
    return true;
  });
  return found;
}

GameObject* FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  ForEachLoadedObject([&](GameObject& go) {
    if (!go.CompareTag(tag)) return false;
    found = &go;
    return true;
  });
  return found;
}

std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  ForEachLoadedObject([&](GameObject& go) {
    if (go.CompareTag(tag)) out.push_back(&go);
    // Returning false keeps the walk going, so every match is collected.
    return false;
  });
  return out;
}

}  // namespace cw
