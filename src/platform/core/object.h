#pragma once
// Objects and components: the scene graph every game system is built from.
//
//   GameObject  a named node with a Transform, a tag, a layer, an own active
//               flag, and the components it owns.
//   Component   behaviour attached to one object, with the lifecycle hooks
//               Awake, OnEnable, Start, Update, LateUpdate, OnDisable, OnDestroy.
//
// Ownership: a Scene owns its root objects, an object owns its children and its
// components. Everything outside the owner holds a Ref<T>, which reads as empty
// from the moment the target is destroyed. Destruction itself is deferred to the
// end of the frame, so raw pointers returned by look-ups stay valid for the rest
// of the frame in which they were obtained (never keep them longer).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/transform.h"

namespace cw {

class GameObject;
class Scene;
class Template;

// Base of everything that can be destroyed and referred to weakly.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  bool IsAlive() const noexcept { return life_->alive; }
  const std::shared_ptr<Lifetime>& lifetime() const noexcept { return life_; }
  std::uint64_t GetInstanceID() const noexcept { return id_; }
  virtual std::string DebugName() const = 0;

 protected:
  Object();
  void MarkDead() noexcept { life_->alive = false; }

 private:
  std::shared_ptr<Lifetime> life_;
  std::uint64_t id_;
};

class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const noexcept { return *owner_; }
  Transform& transform() const noexcept;
  // The class name as the game knows it (object names, record names, creation by name).
  virtual std::string_view ClassName() const = 0;
  std::string DebugName() const override;

  bool enabled() const noexcept { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const noexcept;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Routines belong to this component: they stop when it is destroyed or its
  // object is deactivated. The routine runs at once up to its first wait.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // Copies this component onto another object (used when an existing object is
  // cloned). Classes that cannot be copied return nullptr.
  virtual std::unique_ptr<Component> Clone() const = 0;

 protected:
  Component();
  Component(const Component& other);

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class ComponentIndex;
  friend class ComponentLifecycle;
  friend class DestructionQueue;

  bool ReceivesFrameCalls() const noexcept;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyQueued_ = false;
  std::size_t slot_ = static_cast<std::size_t>(-1);  // index in the world's ComponentIndex
};

// Creation of components by registered class name (the behaviour processor and
// the bonus-game creator make states and games by type at run time).
class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  template <class T>
  static bool Register(std::string_view name) {
    Add(name, [] { return std::make_unique<T>(); }, std::type_index(typeid(T)));
    return true;
  }
  static std::unique_ptr<Component> Create(std::string_view name);
  static bool Has(std::string_view name);
  // Registered name of a class, or empty when it was never registered.
  static std::string_view NameOf(std::type_index type);

 private:
  static void Add(std::string_view name, Factory factory, std::type_index type);
};

namespace detail {
template <class T>
std::unique_ptr<Component> CloneIfCopyable(const T& self) {
  if constexpr (std::is_copy_constructible_v<T>) {
    return std::unique_ptr<Component>(new T(self));
  } else {
    (void)self;
    return nullptr;
  }
}
}  // namespace detail

// Put CW_COMPONENT(ClassName) first in every concrete component class. The
// class's name as data (registered name, singleton object name) is ClassName,
// or the second argument where it differs: CW_COMPONENT(ProgressBar,
// "Qel_UIComponents_ProgressBar").
#define CW_COMPONENT(...) \
  CW_COMPONENT_PICK(__VA_ARGS__, CW_COMPONENT_NAMED, CW_COMPONENT_PLAIN)(__VA_ARGS__)
#define CW_COMPONENT_PICK(_1, _2, chosen, ...) chosen
#define CW_COMPONENT_PLAIN(Name) CW_COMPONENT_NAMED(Name, #Name)
#define CW_COMPONENT_NAMED(Name, RegisteredName)                                 \
 public:                                                                         \
  static constexpr std::string_view kClassName = RegisteredName;                \
  std::string_view ClassName() const override { return kClassName; }            \
  std::unique_ptr<::cw::Component> Clone() const override {                     \
    return ::cw::detail::CloneIfCopyable(*this);                                \
  }                                                                              \
                                                                                 \
 private:

// Put CW_REGISTER_COMPONENT(ClassName) in the class's .cpp to allow creation by
// name; the name is the one CW_COMPONENT gave the class.
#define CW_REGISTER_COMPONENT(Name) \
  CW_REGISTER_COMPONENT_AS(Name, CW_REGISTER_CONCAT(cw_registered_, __COUNTER__))
#define CW_REGISTER_COMPONENT_AS(Name, Variable) \
  [[maybe_unused]] static const bool Variable =  \
      ::cw::ComponentRegistry::Register<Name>(Name::kClassName)
#define CW_REGISTER_CONCAT(a, b) CW_REGISTER_CONCAT_(a, b)
#define CW_REGISTER_CONCAT_(a, b) a##b

class GameObject final : public Object {
 public:
  ~GameObject() override;

  // New object in the active scene (under parent when given).
  static GameObject& Create(std::string name, Transform* parent = nullptr);

  const std::string& name() const noexcept { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const noexcept { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const noexcept { return tag_ == tag; }
  int layer() const noexcept { return layer_; }
  void SetLayer(int layer) noexcept { layer_ = layer; }
  std::string DebugName() const override { return name_; }

  bool activeSelf() const noexcept { return activeSelf_; }
  bool activeInHierarchy() const noexcept { return activeInHierarchy_ && IsAlive(); }
  void SetActive(bool value);

  Transform& transform() noexcept { return transform_; }
  const Transform& transform() const noexcept { return transform_; }
  Scene* scene() const noexcept { return scene_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  Component* AddComponent(std::string_view className);
  // Adds a component that was built elsewhere (cloning, creation by type).
  Component& AddComponentInstance(std::unique_ptr<Component> component) {
    Component& ref = *component;
    Attach(std::move(component));
    return ref;
  }

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

  std::size_t componentCount() const noexcept { return components_.size(); }
  Component& componentAt(std::size_t i) const { return *components_[i]; }

  // Children, in sibling order (used by Transform).
  std::size_t childCount() const noexcept { return children_.size(); }
  GameObject& childAt(std::size_t i) const { return *children_[i]; }
  GameObject* parent() const noexcept { return parent_; }

  // Descendants (not this object) with the tag, depth first in sibling order.
  std::vector<GameObject*> GetChildrenWithTag(std::string_view tag,
                                              bool includeInactive = false) const;

  // Depth-first walk over this object and its descendants.
  void ForEachInHierarchy(const std::function<void(GameObject&)>& visit, bool includeInactive);

 private:
  friend class Transform;
  friend class Scene;
  friend class Component;
  friend class DestructionQueue;

  GameObject(std::string name, Scene* scene);
  void Attach(std::unique_ptr<Component> component);
  void RefreshActive(bool parentActive);
  std::unique_ptr<GameObject> Release(GameObject& child);
  void SetSceneRecursive(Scene* scene);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyQueued_ = false;
  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
};

// --- destruction -------------------------------------------------------------
// The target reads as destroyed at once; hooks run and memory is freed at the
// end of the frame (or after `delay` seconds of game time).
void Destroy(GameObject* object, float delay = 0.0f);
void Destroy(Component* component, float delay = 0.0f);
inline void Destroy(GameObject& object, float delay = 0.0f) { Destroy(&object, delay); }
// Keeps the object (made a root) alive across single-mode scene loads.
void DontDestroyOnLoad(GameObject& object);

// Copies an existing object tree (components through Clone). References inside
// the copy still point where the original's did.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);

// --- look-ups over the loaded scenes ------------------------------------------
namespace detail {
// All live components of the loaded scenes that are a T (cached per type).
const std::vector<Component*>& ComponentsOfType(std::type_index type,
                                                bool (*matches)(Component*));
template <class T>
bool IsA(Component* c) {
  return dynamic_cast<T*>(c) != nullptr;
}
}  // namespace detail

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  for (Component* c : detail::ComponentsOfType(typeid(T), &detail::IsA<T>)) {
    if (includeInactive || c->gameObject().activeInHierarchy()) return dynamic_cast<T*>(c);
  }
  return nullptr;
}

// Fills `out` (emptied first; its storage is reused, for code that runs every frame).
template <class T>
void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) {
  out.clear();
  for (Component* c : detail::ComponentsOfType(typeid(T), &detail::IsA<T>)) {
    if (includeInactive || c->gameObject().activeInHierarchy()) out.push_back(dynamic_cast<T*>(c));
  }
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  FindObjectsOfType(out, includeInactive);
  return out;
}

GameObject* FindGameObject(std::string_view name);  // first active object with that name
GameObject* FindWithTag(std::string_view tag);       // first active object with that tag
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

// --- template definitions -------------------------------------------------------
template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (!c->IsAlive()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (!c->IsAlive()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!IsAlive() || (!includeInactive && !activeInHierarchy())) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (const auto& child : children_) {
    if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  const_cast<GameObject*>(this)->ForEachInHierarchy(
      [&out](GameObject& go) {
        for (T* t : go.GetComponents<T>()) out.push_back(t);
      },
      includeInactive);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const GameObject* go = this; go != nullptr; go = go->parent_) {
    if (!go->IsAlive() || (!includeInactive && !go->activeInHierarchy())) continue;
    if (T* t = go->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
  std::vector<T*> out;
  for (const GameObject* go = this; go != nullptr; go = go->parent_) {
    if (!go->IsAlive() || (!includeInactive && !go->activeInHierarchy())) continue;
    for (T* t : go->GetComponents<T>()) out.push_back(t);
  }
  return out;
}

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return owner_->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return owner_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace cw
