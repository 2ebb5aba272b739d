#pragma once
// Physics queries, triggers and simple bodies.
//
//   Physics        static front over the current world's PhysicsWorld: ray casts, overlap
//                  queries, closest points, gravity.
//   PhysicsWorld   the per-world service. In the Physics stage of every frame it
//                    1. moves non-kinematic Rigidbodies under gravity,
//                    2. finds trigger overlaps and calls OnTriggerEnter / Stay / Exit,
//                    3. casts the pointer ray (core/pointer_ray.h; the main camera's) and calls
//                       OnPointerOver on the object under it.
//
// Trigger rule: a pair of overlapping colliders reports when at least one of them is a trigger
// and at least one of them has an attached Rigidbody (kinematic or not). Enter comes in the
// first frame of an overlap, Stay in every later frame it lasts (Enter's frame excluded), Exit
// in the first frame it is over: the shapes parted, one collider was disabled, its object
// deactivated or destroyed, isTrigger was cleared, or the Rigidbody went away. A collider whose
// memory goes away before the next Physics stage (destroyed after this frame's Physics stage)
// has its Exits delivered from its destruction instead, so `other` is always a live object
// during the call. Calls go to every TriggerListener component of each collider's object and,
// when different, of its Rigidbody's object, with the other collider. Listeners on inactive or
// destroyed objects are skipped; disabled listeners on active objects are called (so they can
// enable themselves in response).
// Pairs are reported in a stable order (by collider creation).
//
// Mesh colliders take part in trigger pairs exactly against spheres and as their oriented
// bounds against the other shapes.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/base/geometry.h"
#include "platform/physics/rigidbody.h"
#include "platform/core/world.h"

namespace cw {

// Implemented by game components that want trigger reports (see the rule above).
class TriggerListener {
 public:
  virtual ~TriggerListener() = default;
  virtual void OnTriggerEnter(Collider& other) { (void)other; }
  virtual void OnTriggerStay(Collider& other) { (void)other; }
  virtual void OnTriggerExit(Collider& other) { (void)other; }
};

// Implemented by game components that want to know when the pointer (the first touch, or the
// mouse when nothing touches) is over their object's collider, seen from Camera::main(); called
// once per frame while it is. Only the nearest collider under the pointer counts, among the
// layers the camera draws; disabled listeners are not called.
class PointerOverListener {
 public:
  virtual ~PointerOverListener() = default;
  virtual void OnPointerOver() = 0;
};

class PhysicsWorld final : public WorldService {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  void OnStage(FrameStage stage) override;
  // The Physics stage's work (bodies, triggers, pointer), callable directly by benchmarks.
  void Step(float deltaTime);
  void StepBodies(float deltaTime);
  void StepTriggers();
  void StepPointer();

  Vec3 gravity() const noexcept { return gravity_; }
  void SetGravity(Vec3 g) noexcept { gravity_ = g; }

  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask) const;
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance,
                                     std::uint32_t layerMask) const;
  std::vector<Collider*> OverlapSphere(Vec3 center, float radius, std::uint32_t layerMask) const;
  bool CheckSphere(Vec3 center, float radius, std::uint32_t layerMask) const;

  // Colliders taking part now (enabled, on active objects).
  std::size_t colliderCount() const noexcept;
  // Trigger pairs overlapping after the last pass.
  std::size_t triggerPairCount() const noexcept { return pairs_.size(); }

  // Called by the components.
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Forget(Collider& collider);
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);

 private:
  struct Pair {
    Collider* a;  // a was created before b
    Collider* b;
    bool operator<(const Pair& o) const noexcept;
    bool operator==(const Pair& o) const noexcept { return a == o.a && b == o.b; }
  };
  struct Entry {
    Collider* collider;
    Bounds box;
    shapes::WorldShape shape;
    bool trigger;
    Rigidbody* body;
    int listenFirst;  // into listeners_; -1 until first needed this pass
    int listenCount;
  };
  struct Listener {
    Component* component;
    TriggerListener* listener;
  };
  enum class Event { Enter, Stay, Exit };

  static bool Takes(const Collider& c, std::uint32_t layerMask);
  static void Call(Event event, TriggerListener& listener, Collider& other);
  static void Deliver(Event event, Collider& self, Collider& other);
  static void DeliverPair(Event event, const Pair& pair);
  // Same, with the listeners found once per collider per pass.
  void DeliverInPass(Event event, const Pair& pair);
  void DeliverCached(Event event, Entry& self, Collider& other);
  Entry* EntryOf(const Collider& c);
  bool PairOverlaps(const Entry& x, const Entry& y) const;

  Vec3 gravity_{0.0f, -9.81f, 0.0f};
  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  std::vector<Pair> pairs_;     // sorted
  std::vector<Pair> current_;   // scratch
  std::vector<Entry> entries_;  // scratch
  struct SweepBox {
    Vec3 min;
    Vec3 max;
    std::uint32_t entry;
  };
  std::vector<SweepBox> sweep_;                               // scratch: boxes in sweep order
  std::vector<Listener> listeners_;                           // scratch
  std::unordered_map<const GameObject*, Rigidbody*> bodyOf_;  // scratch: active bodies by object
  std::uint64_t pass_ = 0;
};

class Physics {
 public:
  static Vec3 gravity();
  static void SetGravity(Vec3 g);

  // Nearest hit along the ray up to maxDistance, among colliders on layers in layerMask.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      std::uint32_t layerMask = kEverythingMask);
  static bool Raycast(const Ray& ray, float maxDistance = kInfinity,
                      std::uint32_t layerMask = kEverythingMask);
  static bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                      std::uint32_t layerMask = kEverythingMask);
  // Every collider hit (one hit each), nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            std::uint32_t layerMask = kEverythingMask);
  // Colliders touching the sphere.
  static std::vector<Collider*> OverlapSphere(Vec3 center, float radius,
                                              std::uint32_t layerMask = kEverythingMask);
  static bool CheckSphere(Vec3 center, float radius, std::uint32_t layerMask = kEverythingMask);
  // See Collider::ClosestPoint.
  static Vec3 ClosestPoint(const Collider& collider, Vec3 point);

  // The current world's service.
  static PhysicsWorld& world();
};

}  // namespace cw
