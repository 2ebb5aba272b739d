/*
 * Decides when a component's hooks run and turns exceptions from them into a log entry. A
 * component goes from OnAttached to Awaken at once, or waits until EndConstruction or Activate
 * finds its object active in a visible scene. RunUpdates and RunLateUpdates then walk the index's
 * list. The flags awoken_, enableDelivered_ and started_ record which hooks a component has had;
 * they change before the hook is called, so a hook that re-enters this code does not cause a
 * second call.
 */
#include "platform/core/lifecycle.h"

#include <cassert>
#include <exception>
#include <functional>
#include <string>

#include "platform/base/log.h"
#include "platform/core/component_index.h"
#include "platform/core/object.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/scene.h"

namespace cw {
namespace {

void ForEachComponentInHierarchy(GameObject& root, bool includeInactive,
                                 const std::function<void(Component&)>& visit) {
  root.ForEachInHierarchy(
      [&](GameObject& go) {
        // Index loop: hooks may add components.
        for (std::size_t i = 0; i < go.componentCount(); ++i) visit(go.componentAt(i));
      },
      includeInactive);
}

void ReportFailure(Component& c, Hook hook, std::string_view what) {
  Debug::LogError("Exception in " + std::string(HookName(hook)) + " of " + c.DebugName() + ": " +
                      std::string(what) + " (the component is disabled)",
                  &c);
  c.SetEnabled(false);
}

}  // namespace

std::string_view HookName(Hook hook) {
  switch (hook) {
    case Hook::Awake:
      return "Awake";
    case Hook::OnEnable:
      return "OnEnable";
    case Hook::Start:
      return "Start";
    case Hook::Update:
      return "Update";
    case Hook::LateUpdate:
      return "LateUpdate";
    case Hook::OnDisable:
      return "OnDisable";
    case Hook::OnDestroy:
      return "OnDestroy";
  }
  return "a hook";
}

// An exception thrown by a hook ends here, so one failing hook does not stop the loops from
// reaching the components after it.
void ComponentLifecycle::Call(Component& c, Hook hook) {
  try {
    switch (hook) {
      case Hook::Awake:
        c.Awake();
        break;
      case Hook::OnEnable:
        c.OnEnable();
        break;
      case Hook::Start:
        c.Start();
        break;
      case Hook::Update:
        c.Update();
        break;
      case Hook::LateUpdate:
        c.LateUpdate();
        break;
      case Hook::OnDisable:
        c.OnDisable();
        break;
      case Hook::OnDestroy:
        c.OnDestroy();
        break;
    }
  } catch (const std::exception& e) {
    ReportFailure(c, hook, e.what());
  } catch (...) {
    ReportFailure(c, hook, "an exception of unknown type");
  }
}

void ComponentLifecycle::OnAttached(Component& c) {
  index_.Add(c);
  GameObject& owner = c.gameObject();
  if (constructing()) {
    // An object is recorded once per component attached. The repeats cause no second calls, as
    // EndConstruction checks a component's flags before it runs a hook.
    constructed_.emplace_back(owner);
    return;
  }
  if (owner.activeInHierarchy() && !owner.scene()->hidden()) Awaken(c);
}

void ComponentLifecycle::Awaken(Component& c) {
  c.awoken_ = true;
  Call(c, Hook::Awake);
  // Awake may have destroyed or disabled the component or deactivated its object, or a nested
  // activation may have delivered OnEnable already, so all of it is tested here.
  if (c.IsAlive() && c.enabled_ && !c.enableDelivered_ && c.gameObject().activeInHierarchy()) {
    c.enableDelivered_ = true;
    Call(c, Hook::OnEnable);
  }
}

void ComponentLifecycle::EndConstruction() {
  assert(construction_ > 0);
  // Constructions nest: with a depth of 2 the inner call leaves 1 and returns, and the outer one
  // reaches 0 and runs the hooks.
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
        Awaken(c);
      } else if (c.enabled_ && !c.enableDelivered_ && go->activeInHierarchy()) {
        c.enableDelivered_ = true;
        Call(c, Hook::OnEnable);
      }
      if (!go->activeInHierarchy()) break;
    }
  }
}

void ComponentLifecycle::Activate(GameObject& root) {
  if (constructing() || root.scene()->hidden()) return;
  ForEachComponentInHierarchy(root, false, [this](Component& c) {
    if (!c.IsAlive() || !c.gameObject().activeInHierarchy()) return;
    if (!c.awoken_) {
      Awaken(c);
    } else if (c.enabled_ && !c.enableDelivered_) {
      c.enableDelivered_ = true;
      Call(c, Hook::OnEnable);
    }
  });
}

void ComponentLifecycle::Deactivate(GameObject& root) {
  // The subtree is already inactive, so walk it including inactive objects.
  ForEachComponentInHierarchy(root, true, [this](Component& c) {
    routines_.StopAllOf(c);
    if (c.enableDelivered_) {
      c.enableDelivered_ = false;
      Call(c, Hook::OnDisable);
    }
  });
}

void ComponentLifecycle::RunUpdates() {
  // Components attached during the stage wait for the next frame.
  const std::vector<Component*>& live = index_.live();
  // The list can grow and reallocate while hooks run, so it is read by index up to the count taken
  // here. Starts come in a pass of their own, ahead of the first Update.
  const std::size_t n = live.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = live[i];
    if (c == nullptr || c->started_ || !c->ReceivesFrameCalls()) continue;
    c->started_ = true;
    Call(*c, Hook::Start);
  }
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = live[i];
    if (c != nullptr && c->started_ && c->ReceivesFrameCalls()) Call(*c, Hook::Update);
  }
}

void ComponentLifecycle::RunLateUpdates() {
  const std::vector<Component*>& live = index_.live();
  const std::size_t n = live.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = live[i];
    // The count is taken anew, so components attached during RunUpdates are in range here; their
    // started_ is still false and keeps them out.
    if (c != nullptr && c->started_ && c->ReceivesFrameCalls()) Call(*c, Hook::LateUpdate);
  }
}

void ComponentLifecycle::RunDestroyHooks(Component& c) {
  // A component that never awoke gets neither hook. Clearing the flags makes a second call do
  // nothing, which matters when a component and its object are queued in the same flush.
  if (c.enableDelivered_) {
    c.enableDelivered_ = false;
    Call(c, Hook::OnDisable);
  }
  if (c.awoken_) {
    c.awoken_ = false;
    Call(c, Hook::OnDestroy);
  }
}

}  // namespace cw
