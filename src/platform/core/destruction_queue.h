#pragma once
// Internal to the object model: deferred destruction. A destroyed object or component reads
// as dead at once (its Refs empty, look-ups skip it, its routines stop); at the end of the
// frame (or when its delay is over) its OnDisable/OnDestroy hooks run and it is freed.

#include <memory>
#include <vector>

namespace cw {

class Component;
class ComponentIndex;
class GameObject;
class RoutineScheduler;
struct Lifetime;
struct TimeState;

class DestructionQueue {
 public:
  DestructionQueue(const TimeState& time, ComponentIndex& index, RoutineScheduler& routines)
      : time_(time), index_(index), routines_(routines) {}

  // `delay` is in seconds of game time; 0 destroys at the end of this frame.
  void Queue(GameObject& object, float delay);
  void Queue(Component& component, float delay);
  // Marks a tree dead and queues it (no delay).
  void MarkDestroyed(GameObject& object);
  // Queues the delayed destructions that are due.
  void QueueDueDelays();
  // Runs the destruction hooks and frees everything queued.
  void Flush();

 private:
  struct Delayed {
    double due;
    std::shared_ptr<Lifetime> life;
    GameObject* object;
    Component* component;
  };

  void Unlink(GameObject& object);

  const TimeState& time_;
  ComponentIndex& index_;
  RoutineScheduler& routines_;
  std::vector<GameObject*> objects_;
  std::vector<Component*> components_;
  std::vector<Delayed> delayed_;
};

}  // namespace cw
