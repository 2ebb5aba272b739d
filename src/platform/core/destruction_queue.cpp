/*
 * Splits destruction into marking and freeing. Queue and MarkDestroyed set the dead marks, stop
 * routines and put pointers on objects_ or components_; a positive delay parks the request in
 * delayed_ until QueueDueDelays feeds it into the same path. Flush then runs the hooks and frees
 * what is queued, going round again while more gets queued. The destroyQueued_ flags keep an
 * object or component from being queued twice for freeing.
 */
#include "platform/core/destruction_queue.h"

#include <algorithm>
#include <functional>

#include "platform/core/component_index.h"
#include "platform/core/lifecycle.h"
#include "platform/core/object.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"

namespace cw {

void DestructionQueue::Queue(GameObject& object, float delay) {
  if (delay > 0.0f) {
    delayed_.push_back({time_.time + delay, object.lifetime(), &object, nullptr});
    return;
  }
  MarkDestroyed(object);
}

void DestructionQueue::Queue(Component& component, float delay) {
  if (delay > 0.0f) {
    delayed_.push_back({time_.time + delay, component.lifetime(), nullptr, &component});
    return;
  }
  if (component.destroyQueued_) return;
  component.destroyQueued_ = true;
  component.MarkDead();
  index_.Invalidate();
  routines_.StopAllOf(component);
  components_.push_back(&component);
}

void DestructionQueue::MarkDestroyed(GameObject& object) {
  if (object.destroyQueued_) return;
  // Just the root is queued, as its subtree is freed with it. A child queued earlier stands before
  // its parent in the list, so Flush looks at it while the parent still exists.
  objects_.push_back(&object);
  std::function<void(GameObject&)> mark = [&](GameObject& go) {
    if (go.destroyQueued_) return;
    go.destroyQueued_ = true;
    go.MarkDead();
    for (auto& c : go.components_) {
      c->destroyQueued_ = true;
      c->MarkDead();
      routines_.StopAllOf(*c);
    }
    for (auto& child : go.children_) mark(*child);
  };
  mark(object);
  index_.Invalidate();
}

void DestructionQueue::QueueDueDelays() {
  if (delayed_.empty()) return;
  std::vector<Delayed> due;
  // Waiting entries stay in front; the tail gets those that are due and those already dead, which
  // are dropped. A delay of 0.5 queued at time 2.0 is due at 2.5.
  auto split = std::stable_partition(delayed_.begin(), delayed_.end(), [this](const Delayed& d) {
    return d.life->alive && d.due > time_.time + kTimeEpsilon;
  });
  due.assign(split, delayed_.end());
  delayed_.erase(split, delayed_.end());
  for (const Delayed& d : due) {
    // An earlier entry of this batch may have marked this one dead, as when a parent and its child
    // fall due together.
    if (!d.life->alive) continue;
    if (d.object != nullptr) MarkDestroyed(*d.object);
    if (d.component != nullptr) Queue(*d.component, 0.0f);
  }
}

void DestructionQueue::Unlink(GameObject& g) {
  for (auto& c : g.components_) index_.Remove(*c);
  for (auto& child : g.children_) Unlink(*child);
}

void DestructionQueue::Flush() {
  // Destroyed objects are dead already, so walk their trees directly.
  std::function<void(GameObject&)> treeHooks = [&](GameObject& g) {
    for (std::size_t i = 0; i < g.components_.size(); ++i) {
      ComponentLifecycle::RunDestroyHooks(*g.components_[i]);
    }
    for (std::size_t i = 0; i < g.children_.size(); ++i) treeHooks(*g.children_[i]);
  };

  while (!objects_.empty() || !components_.empty()) {
    std::vector<GameObject*> objects;
    std::vector<Component*> components;
    // Every hook of the batch runs before anything is freed; hooks may destroy
    // more, which joins the batch.
    std::size_t oi = 0, ci = 0;
    // oi and ci carry on across rounds, so new additions are visited without going over the
    // earlier ones again.
    do {
      objects.insert(objects.end(), objects_.begin(), objects_.end());
      components.insert(components.end(), components_.begin(), components_.end());
      objects_.clear();
      components_.clear();
      for (; ci < components.size(); ++ci) ComponentLifecycle::RunDestroyHooks(*components[ci]);
      for (; oi < objects.size(); ++oi) treeHooks(*objects[oi]);
    } while (!objects_.empty() || !components_.empty());

    // Components destroyed on their own (their objects live on).
    for (Component* c : components) {
      GameObject& owner = c->gameObject();
      if (owner.destroyQueued_) continue;  // freed with its object below
      index_.Remove(*c);
      auto& list = owner.components_;
      list.erase(
          std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }),
          list.end());
    }
    // Objects whose parent stays (the others go with their parent).
    for (GameObject* go : objects) {
      if (go->parent_ != nullptr && go->parent_->destroyQueued_) continue;
      // The index finds an entry through the component's own slot_, so it has to be cleaned before
      // the tree is freed.
      Unlink(*go);
      std::unique_ptr<GameObject> owned =
          go->parent_ != nullptr ? go->parent_->Release(*go) : go->scene_->ReleaseRoot(*go);
      owned.reset();
    }
  }
}

}  // namespace cw
