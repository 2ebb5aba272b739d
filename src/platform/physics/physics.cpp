/*
 * Steps physics once per frame and answers scene-wide queries. A step moves the bodies, then
 * compares the trigger pairs overlapping now with those of the last pass to send enter, stay and
 * exit, and finally notifies whatever lies under the pointer. Colliders and bodies are held as
 * plain pointers in unordered lists, and each object stores its own index there, so registering
 * and removing must keep both sides in agreement. Queries scan the collider list, rejecting by
 * bounds before the exact shape test. The static functions at the end forward to the current
 * world.
 */
#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/core/pointer_ray.h"

namespace cw {

namespace {
// Matches the initial slot_ of a collider. As the largest size_t it also fails the range check in
// Unregister, so removing an unlisted object does nothing.
constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

}  // namespace

// Orders by the first ID, then the second: (3, 9) comes before (4, 5). StepTriggers needs this one
// order both for sorting and for merging with the previous pairs.
bool PhysicsWorld::Pair::operator<(const Pair& o) const noexcept {
  const auto a0 = a->GetInstanceID(), a1 = o.a->GetInstanceID();
  if (a0 != a1) return a0 < a1;
  return b->GetInstanceID() < o.b->GetInstanceID();
}

PhysicsWorld::PhysicsWorld() = default;

// Listed objects can outlive the world. Clearing their slots stops a stale index from making a
// later Register return early.
PhysicsWorld::~PhysicsWorld() {
  for (Collider* c : colliders_) c->slot_ = kNoSlot;
  for (Rigidbody* b : bodies_) b->slot_ = kNoSlot;
}

void PhysicsWorld::OnStage(FrameStage stage) {
  if (stage == FrameStage::Physics) Step(World::Current().time().deltaTime);
}

// Bodies move first, so triggers and the pointer see this frame's positions.
void PhysicsWorld::Step(float deltaTime) {
  StepBodies(deltaTime);
  StepTriggers();
  StepPointer();
}

// --- registration ---------------------------------------------------------------------------
void PhysicsWorld::Register(Collider& collider) {
  // A second registration is ignored, so a collider is listed once.
  if (collider.slot_ != kNoSlot) return;
  collider.slot_ = colliders_.size();
  colliders_.push_back(&collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
  const std::size_t slot = collider.slot_;
  // Checks that the slot really holds this collider before touching the list.
  if (slot >= colliders_.size() || colliders_[slot] != &collider) return;
  // The last element fills the gap, which is quick but changes the order: removing B from [A, B,
  // C] gives [A, C] with C in slot 1.
  colliders_[slot] = colliders_.back();
  colliders_[slot]->slot_ = slot;
  colliders_.pop_back();
  // Must come last: when the collider is itself the last element, the line that updates the moved
  // element's slot has just written its old index back.
  collider.slot_ = kNoSlot;
}

void PhysicsWorld::Forget(Collider& collider) {
  Unregister(collider);
  // Its memory goes away after this frame: end its overlaps now.
  std::vector<Pair> ended;
  // The affected pairs are taken out before any hook runs, because a hook can destroy another
  // collider and so re-enter Forget. remove_if keeps the remaining pairs in order, which the merge
  // in StepTriggers relies on.
  auto it = std::remove_if(pairs_.begin(), pairs_.end(), [&](const Pair& p) {
    const bool involved = p.a == &collider || p.b == &collider;
    if (involved) ended.push_back(p);
    return involved;
  });
  pairs_.erase(it, pairs_.end());
  for (const Pair& p : ended) DeliverPair(Event::Exit, p);
}

void PhysicsWorld::Register(Rigidbody& body) {
  if (body.slot_ != kNoSlot) return;
  body.slot_ = bodies_.size();
  bodies_.push_back(&body);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
  const std::size_t slot = body.slot_;
  if (slot >= bodies_.size() || bodies_[slot] != &body) return;
  bodies_[slot] = bodies_.back();
  bodies_[slot]->slot_ = slot;
  bodies_.pop_back();
  body.slot_ = kNoSlot;
}

std::size_t PhysicsWorld::colliderCount() const noexcept {
  return static_cast<std::size_t>(std::count_if(
      colliders_.begin(), colliders_.end(), [](Collider* c) { return c->isActiveAndEnabled(); }));
}

// --- bodies ---------------------------------------------------------------------------------
void PhysicsWorld::StepBodies(float deltaTime) {
  for (std::size_t i = 0; i < bodies_.size(); ++i) {
    Rigidbody* body = bodies_[i];
    if (body->isActiveAndEnabled()) body->Integrate(gravity_, deltaTime);
  }
}

// --- triggers -------------------------------------------------------------------------------
void PhysicsWorld::Call(Event event, TriggerListener& listener, Collider& other) {
  switch (event) {
    case Event::Enter:
      listener.OnTriggerEnter(other);
      break;
    case Event::Stay:
      listener.OnTriggerStay(other);
      break;
    case Event::Exit:
      listener.OnTriggerExit(other);
      break;
  }
}

// Uncached delivery, for events outside a trigger pass or for colliders no longer in it. Listeners
// on the collider's object are called first, then those on its body's object. Disabled components
// are still called; dead ones and those on inactive objects are not.
void PhysicsWorld::Deliver(Event event, Collider& self, Collider& other) {
  auto callAll = [&](const GameObject& go) {
    if (!go.activeInHierarchy()) return;
    for (std::size_t i = 0; i < go.componentCount(); ++i) {
      Component& c = go.componentAt(i);
      if (!c.IsAlive()) continue;
      if (auto* listener = dynamic_cast<TriggerListener*>(&c)) Call(event, *listener, other);
    }
  };
  const GameObject& own = self.gameObject();
  callAll(own);
  Rigidbody* body = self.attachedRigidbody();
  // When collider and body share an object, its listeners have already been called once.
  if (body != nullptr && &body->gameObject() != &own) callAll(body->gameObject());
}

void PhysicsWorld::DeliverPair(Event event, const Pair& pair) {
  Deliver(event, *pair.a, *pair.b);
  Deliver(event, *pair.b, *pair.a);
}

// The stored index means something only within the pass that wrote it. The pass number rules out
// older ones, so colliders need no reset between passes; the other two checks confirm that the
// entry exists and belongs to this collider.
PhysicsWorld::Entry* PhysicsWorld::EntryOf(const Collider& c) {
  return c.pass_ == pass_ && c.entry_ < entries_.size() && entries_[c.entry_].collider == &c
             ? &entries_[c.entry_]
             : nullptr;
}

void PhysicsWorld::DeliverCached(Event event, Entry& self, Collider& other) {
  // A negative listenFirst means the list has not been built in this pass. It is collected on the
  // first event and reused for the collider's other pairs: with 5 listeners stored already and 2
  // found here, the range is first 5, count 2. A count of 0 is a valid, finished list.
  if (self.listenFirst < 0) {
    self.listenFirst = static_cast<int>(listeners_.size());
    auto collect = [this](const GameObject& go) {
      for (std::size_t i = 0; i < go.componentCount(); ++i) {
        Component& c = go.componentAt(i);
        if (auto* l = dynamic_cast<TriggerListener*>(&c)) listeners_.push_back({&c, l});
      }
    };
    const GameObject& own = self.collider->gameObject();
    collect(own);
    if (self.body != nullptr && &self.body->gameObject() != &own) collect(self.body->gameObject());
    self.listenCount = static_cast<int>(listeners_.size()) - self.listenFirst;
  }
  for (int i = 0; i < self.listenCount; ++i) {
    // Copied out: a hook may add listeners (listeners_ grows) while we call.
    const Listener l = listeners_[static_cast<std::size_t>(self.listenFirst + i)];
    // Hooks may have destroyed or deactivated things since the list was made.
    if (!l.component->IsAlive() || !l.component->gameObject().activeInHierarchy()) continue;
    Call(event, *l.listener, other);
  }
}

// Each side is looked up on its own, since one collider of an ending pair may still be in the pass
// while the other has left it.
void PhysicsWorld::DeliverInPass(Event event, const Pair& pair) {
  auto side = [&](Collider& self, Collider& other) {
    Entry* e = EntryOf(self);
    if (e != nullptr) {
      DeliverCached(event, *e, other);
    } else {
      Deliver(event, self, other);  // gone from this pass (disabled, destroyed)
    }
  };
  side(*pair.a, *pair.b);
  side(*pair.b, *pair.a);
}

bool PhysicsWorld::PairOverlaps(const Entry& x, const Entry& y) const {
  // Mesh against sphere is exact against the triangles.
  auto meshSphere = [](const Entry& m, const Entry& s) -> int {
    // -1 means this order of the pair is not mesh against sphere, as opposed to 0 for no overlap.
    // Both orders are tried; other combinations fall through to the general shape test, where a
    // mesh counts as its oriented box.
    if (m.collider->kind() != ColliderKind::Mesh || s.collider->kind() != ColliderKind::Sphere) {
      return -1;
    }
    return m.collider->OverlapsSphere(s.shape.a, s.shape.radius) ? 1 : 0;
  };
  int r = meshSphere(x, y);
  if (r < 0) r = meshSphere(y, x);
  if (r >= 0) return r == 1;
  return shapes::Overlap(x.shape, y.shape);
}

void PhysicsWorld::StepTriggers() {
  // A new number invalidates every entry index stored in the colliders by earlier passes.
  ++pass_;
  entries_.clear();
  listeners_.clear();
  // Attached bodies through a look-up of the active ones (as Collider::attachedRigidbody()).
  bodyOf_.clear();
  for (Rigidbody* b : bodies_) {
    if (b->isActiveAndEnabled()) bodyOf_.emplace(&b->gameObject(), b);
  }
  for (Collider* c : colliders_) {
    if (!c->isActiveAndEnabled()) continue;
    Rigidbody* body = nullptr;
    // Without an active body no parent chain needs walking. Otherwise the walk stops at the
    // nearest object that has one.
    if (!bodyOf_.empty()) {
      for (const GameObject* go = &c->gameObject(); go != nullptr && body == nullptr;
           go = go->parent()) {
        auto it = bodyOf_.find(go);
        if (it != bodyOf_.end()) body = it->second;
      }
    }
    c->entry_ = static_cast<std::uint32_t>(entries_.size());
    c->pass_ = pass_;
    // Box and shape are captured once, so the whole sweep works on one snapshot. The -1 marks the
    // listener list as not built.
    entries_.push_back({c, c->bounds(), c->worldShape(), c->isTrigger, body, -1, 0});
  }
  // Sweep along the axis the boxes spread most on; the other two and the pair rule come before
  // the exact test.
  Vec3 mean(0.0f), meanSq(0.0f);
  for (const Entry& e : entries_) {
    mean += e.box.center;
    meanSq += e.box.center * e.box.center;
  }
  // At least 1, so an empty scene does not divide by zero.
  const float n = std::max(1.0f, static_cast<float>(entries_.size()));
  // Variance per axis, as the mean of squares minus the square of the mean. Centres at x = 0 and x
  // = 10 give 50 - 25 = 25; equal y values give 0, so X is swept. Ties keep the earlier axis.
  const Vec3 spread = meanSq / n - (mean / n) * (mean / n);
  int axis = 0;
  if (spread.y > spread[axis]) axis = 1;
  if (spread.z > spread[axis]) axis = 2;
  sweep_.clear();
  for (std::uint32_t i = 0; i < entries_.size(); ++i) {
    sweep_.push_back({entries_[i].box.min(), entries_[i].box.max(), i});
  }
  std::sort(sweep_.begin(), sweep_.end(),
            [axis](const SweepBox& a, const SweepBox& b) { return a.min[axis] < b.min[axis]; });

  current_.clear();
  for (std::size_t i = 0; i < sweep_.size(); ++i) {
    const SweepBox& bx = sweep_[i];
    for (std::size_t j = i + 1; j < sweep_.size(); ++j) {
      const SweepBox& by = sweep_[j];
      // The boxes are sorted by their minimum, so once one starts beyond bx, all later ones do
      // too. With bx ending at 3 and by starting at 4, nothing further can touch bx.
      if (by.min[axis] > bx.max[axis]) break;
      if (by.min.x > bx.max.x || by.max.x < bx.min.x || by.min.y > bx.max.y ||
          by.max.y < bx.min.y || by.min.z > bx.max.z || by.max.z < bx.min.z) {
        continue;
      }
      const Entry& x = entries_[bx.entry];
      const Entry& y = entries_[by.entry];
      // A pair counts only if at least one side is a trigger and at least one has a body. With two
      // missing bodies ruled out here, equality on the next line means a shared body.
      if (!(x.trigger || y.trigger) || (x.body == nullptr && y.body == nullptr)) continue;
      if (x.body == y.body) continue;  // parts of one body do not trigger each other
      if (!PairOverlaps(x, y)) continue;
      // The lower ID goes first, so a pair looks the same in every pass whichever box the sweep
      // met first.
      const bool xFirst = x.collider->GetInstanceID() < y.collider->GetInstanceID();
      current_.push_back(xFirst ? Pair{x.collider, y.collider} : Pair{y.collider, x.collider});
    }
  }
  std::sort(current_.begin(), current_.end());

  // Compare with last frame's pairs.
  struct Pending {
    Event event;
    Pair pair;
  };
  std::vector<Pending> events;
  events.reserve(current_.size() + pairs_.size());
  std::size_t p = 0, c = 0;
  // Merges two sorted lists. A pair only in the old one exits, one only in the new one enters, and
  // one in both stays: old {A, B} and new {B, C} give exit A, stay B, enter C.
  while (p < pairs_.size() || c < current_.size()) {
    if (c == current_.size() || (p < pairs_.size() && pairs_[p] < current_[c])) {
      events.push_back({Event::Exit, pairs_[p++]});
    } else if (p == pairs_.size() || current_[c] < pairs_[p]) {
      events.push_back({Event::Enter, current_[c++]});
    } else {
      events.push_back({Event::Stay, current_[c++]});
      ++p;
    }
  }
  // The new pairs are stored before any hook runs, and the events sit in their own list, so a hook
  // that destroys a collider can edit pairs_ through Forget without disturbing this loop.
  pairs_.swap(current_);
  for (const Pending& e : events) DeliverInPass(e.event, e.pair);
}

// --- pointer --------------------------------------------------------------------------------
void PhysicsWorld::StepPointer() {
  if (colliders_.empty()) return;
  const std::optional<PointerCast> cast = PointerRay::Current();
  if (!cast) return;
  RaycastHit hit;
  // Only the nearest collider is considered, and only components on its own object are told, not
  // those on its parents.
  if (!Raycast(cast->ray, hit, cast->maxDistance, cast->layerMask)) return;
  GameObject& go = hit.collider->gameObject();
  for (std::size_t i = 0; i < go.componentCount(); ++i) {
    Component& comp = go.componentAt(i);
    if (!comp.isActiveAndEnabled()) continue;
    if (auto* listener = dynamic_cast<PointerOverListener*>(&comp)) listener->OnPointerOver();
  }
}

// --- queries --------------------------------------------------------------------------------
bool PhysicsWorld::Takes(const Collider& c, std::uint32_t layerMask) {
  return c.isActiveAndEnabled() && LayerInMask(c.layer(), layerMask);
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance,
                           std::uint32_t layerMask) const {
  // Written as a negation so that NaN is refused along with negative ranges.
  if (!(maxDistance >= 0.0f)) return false;
  float best = maxDistance;
  bool found = false;
  for (Collider* c : colliders_) {
    if (!Takes(*c, layerMask)) continue;
    float enter = 0.0f;
    // A box entered beyond the best hit so far cannot hold a nearer one. Passing best on to the
    // exact test narrows the range further with each hit.
    if (!c->bounds().IntersectRay(ray, enter) || enter > best) continue;
    RaycastHit h;
    if (!c->Raycast(ray, h, best)) continue;
    // The !found case accepts a first hit exactly at maxDistance, where h.distance < best would be
    // false. Among later hits at equal distance, the first one found stays.
    if (!found || h.distance < best) {
      best = h.distance;
      hit = h;
      found = true;
    }
  }
  return found;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance,
                                                 std::uint32_t layerMask) const {
  std::vector<RaycastHit> hits;
  if (!(maxDistance >= 0.0f)) return hits;
  for (Collider* c : colliders_) {
    if (!Takes(*c, layerMask)) continue;
    float enter = 0.0f;
    // Compared with the full range, not the nearest hit, since every collider along the ray is
    // wanted. Each contributes at most one hit.
    if (!c->bounds().IntersectRay(ray, enter) || enter > maxDistance) continue;
    RaycastHit h;
    if (c->Raycast(ray, h, maxDistance)) hits.push_back(h);
  }
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance < b.distance;
  });
  return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vec3 center, float radius,
                                                   std::uint32_t layerMask) const {
  std::vector<Collider*> out;
  for (Collider* c : colliders_) {
    if (!Takes(*c, layerMask)) continue;
    // Cheap rejection in squared distances: a sphere that does not reach the bounds cannot reach
    // the shape inside them.
    if (c->bounds().SqrDistance(center) > radius * radius) continue;
    if (c->OverlapsSphere(center, radius)) out.push_back(c);
  }
  // Stable order whatever the registration history.
  std::sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) {
    return a->GetInstanceID() < b->GetInstanceID();
  });
  return out;
}

// The same tests as OverlapSphere, but it stops at the first match and builds no list.
bool PhysicsWorld::CheckSphere(Vec3 center, float radius, std::uint32_t layerMask) const {
  for (Collider* c : colliders_) {
    if (!Takes(*c, layerMask)) continue;
    if (c->bounds().SqrDistance(center) > radius * radius) continue;
    if (c->OverlapsSphere(center, radius)) return true;
  }
  return false;
}

// --- static front ---------------------------------------------------------------------------
PhysicsWorld& Physics::world() {
  return World::Current().GetService<PhysicsWorld>();
}
Vec3 Physics::gravity() {
  return world().gravity();
}
void Physics::SetGravity(Vec3 g) {
  world().SetGravity(g);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask) {
  return world().Raycast(ray, hit, maxDistance, layerMask);
}
bool Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
  RaycastHit unused;
  return world().Raycast(ray, unused, maxDistance, layerMask);
}
bool Physics::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask) {
  return world().Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}
std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance,
                                            std::uint32_t layerMask) {
  return world().RaycastAll(ray, maxDistance, layerMask);
}
std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, std::uint32_t layerMask) {
  return world().OverlapSphere(center, radius, layerMask);
}
bool Physics::CheckSphere(Vec3 center, float radius, std::uint32_t layerMask) {
  return world().CheckSphere(center, radius, layerMask);
}
// Depends only on the collider and its transform, so no world is looked up and a disabled collider
// can be asked too.
Vec3 Physics::ClosestPoint(const Collider& collider, Vec3 point) {
  return collider.ClosestPoint(point);
}

}  // namespace cw
