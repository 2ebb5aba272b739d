#pragma once
// Internal to the object model: when components get their lifecycle hooks.
//
//   Awake, OnEnable  when a component is attached to an active object (or, inside a
//                    construction, when the outermost construction closes), or when its
//                    object becomes active
//   Start            in the first Update stage the component takes part in, before any Update
//   Update / LateUpdate  every frame while it is enabled on an active object
//   OnDisable        when it is disabled, its object deactivated, or it is destroyed
//   OnDestroy        when it is destroyed, if it was awoken
//
// Every hook goes through Call: a hook that throws is caught, logged with the object and
// component names and the exception's text, and the component is disabled; the frame goes on.

#include <string_view>
#include <vector>

#include "platform/core/ref.h"

namespace cw {

class Component;
class ComponentIndex;
class GameObject;
class RoutineScheduler;

enum class Hook { Awake, OnEnable, Start, Update, LateUpdate, OnDisable, OnDestroy };
std::string_view HookName(Hook hook);

class ComponentLifecycle {
 public:
  ComponentLifecycle(ComponentIndex& index, RoutineScheduler& routines)
      : index_(index), routines_(routines) {}

  // Runs one hook of a component, catching what it throws.
  static void Call(Component& component, Hook hook);

  // While construction is open, new components wait for Awake/OnEnable until the outermost
  // construction closes (so builders can set fields first).
  void BeginConstruction() noexcept { ++construction_; }
  void EndConstruction();
  bool constructing() const noexcept { return construction_ > 0; }
  void NoteConstructed(GameObject& object) { constructed_.emplace_back(object); }

  void OnAttached(Component& component);
  void Activate(GameObject& root);    // Awake/OnEnable due after becoming active
  void Deactivate(GameObject& root);  // OnDisable after becoming inactive

  // The Update and LateUpdate stages over the world's components.
  void RunUpdates();
  void RunLateUpdates();
  // OnDisable (if enabled) then OnDestroy (if awoken) of a component being destroyed.
  static void RunDestroyHooks(Component& component);

 private:
  void Awaken(Component& component);

  ComponentIndex& index_;
  RoutineScheduler& routines_;
  int construction_ = 0;
  std::vector<Ref<GameObject>> constructed_;
};

}  // namespace cw
