/*
 * Simulates particles on the CPU and turns them into camera-facing quads. Update and Simulate both
 * go through Step, which ages and moves the live particles, collides them, emits new ones and then
 * tells the listeners. The order matters: AgeAndMove fills previous_ index for index with
 * particles_, and Collide relies on that pairing. Play, Stop and Pause mostly set flags that the
 * next Step reads. The renderer holds no simulation state; it reads the particle list of the
 * system on its own object and rebuilds its mesh on each GetRenderPiece that has particles.
 */
#include "platform/fx/effects.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/geometry.h"
#include "platform/physics/physics.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/core/world.h"

namespace cw {

namespace {

constexpr float kMinDuration = 0.01f;
// Bounced particles restart this far off the surface, so the next step's ray starts outside.
constexpr float kSurfaceOffset = 1e-3f;

// Equal ends take no number from the stream, so turning a constant into a range shifts every later
// draw of a seeded run.
float Draw(Random& random, MinMax range) {
  return range.min == range.max ? range.min : random.NextRange(range.min, range.max);
}

// Compares the segment's own bounding box with the collider's, so a diagonal segment can pass here
// and still miss. It is a cheap filter before Collider::Raycast, which decides.
bool SegmentTouches(const Bounds& box, Vec3 a, Vec3 b) {
  const Vec3 lo = glm::min(a, b);
  const Vec3 hi = glm::max(a, b);
  const Vec3 bmin = box.min();
  const Vec3 bmax = box.max();
  return lo.x <= bmax.x && hi.x >= bmin.x && lo.y <= bmax.y && hi.y >= bmin.y && lo.z <= bmax.z &&
         hi.z >= bmin.z;
}

// The component count is read again on each pass because a listener may add or remove components
// while it is being called.
void CallListeners(GameObject& target, GameObject& other) {
  if (!target.activeInHierarchy()) return;
  for (std::size_t i = 0; i < target.componentCount(); ++i) {
    Component& c = target.componentAt(i);
    if (!c.IsAlive() || !c.enabled()) continue;
    if (auto* listener = dynamic_cast<ParticleCollisionListener*>(&c)) {
      listener->OnParticleCollision(other);
    }
  }
}

}  // namespace

// --- ParticleSystem ----------------------------------------------------------------------

CW_REGISTER_COMPONENT(ParticleSystem);

// The run state, random stream and everPlayed_ keep their defaults, so a copy with playOnAwake
// begins its own run in its Start.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other),
      main(other.main),
      emission(other.emission),
      shape(other.shape),
      colorOverLifetime(other.colorOverLifetime),
      sizeOverLifetime(other.sizeOverLifetime),
      collision(other.collision),
      useAutoRandomSeed(other.useAutoRandomSeed),
      randomSeed(other.randomSeed) {}

void ParticleSystem::Start() {
  // everPlayed_ stays set after Stop, so a system that was played and stopped before its Start is
  // not started again here.
  if (main.playOnAwake && !everPlayed_) Play(true);
}

void ParticleSystem::Update() {
  Step(Time::deltaTime());
}

// Resets the clock of the run but leaves particles_ alone: particles of an earlier run live on
// beside the new ones.
void ParticleSystem::BeginPlay() {
  random_.Seed(useAutoRandomSeed ? Random::Shared().NextUInt() : randomSeed);
  time_ = 0.0f;
  delayLeft_ = std::max(0.0f, main.startDelay);
  rateCarry_ = 0.0;
  runOver_ = false;
}

void ParticleSystem::Play(bool withChildren) {
  paused_ = false;  // a paused run resumes where it was
  if (!playing_ || runOver_) {
    // Stopped, or a run that does not loop and has nothing left to emit: a new run.
    BeginPlay();
    playing_ = true;
  }
  everPlayed_ = true;
  if (!withChildren) return;
  for (ParticleSystem* child : GetComponentsInChildren<ParticleSystem>(true)) {
    // Passing false means each system in the list is played once, not again through a parent that
    // is also in the list.
    if (child != this) child->Play(false);
  }
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  playing_ = false;
  paused_ = false;
  if (behavior == ParticleStopBehavior::StopEmittingAndClear) particles_.clear();
  if (!withChildren) return;
  for (ParticleSystem* child : GetComponentsInChildren<ParticleSystem>(true)) {
    if (child != this) child->Stop(false, behavior);
  }
}

void ParticleSystem::Pause(bool withChildren) {
  // Set even when nothing is playing. Such a system is neither stopped nor playing until Play,
  // which starts a new run, or Stop clears the flag.
  paused_ = true;
  if (!withChildren) return;
  for (ParticleSystem* child : GetComponentsInChildren<ParticleSystem>(true)) {
    if (child != this) child->Pause(false);
  }
}

void ParticleSystem::Clear(bool withChildren) {
  particles_.clear();
  if (!withChildren) return;
  for (ParticleSystem* child : GetComponentsInChildren<ParticleSystem>(true)) {
    if (child != this) child->Clear(false);
  }
}

// A zero or negative count emits nothing. EmitOne checks the cap for each particle, so the excess
// of a large count is dropped.
void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

// Takes one single step, however long: each particle's collision test covers one straight segment,
// and particles born in it have not moved or aged at the end. A paused system does not advance.
void ParticleSystem::Simulate(float seconds) {
  if (seconds > 0.0f) Step(seconds);
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
  out = particles_;
  return particleCount();
}

void ParticleSystem::SetParticles(std::vector<Particle> particles) {
  // A negative maxParticles becomes 0 before the cast; cast directly it would turn into a huge
  // unsigned cap.
  const auto cap = static_cast<std::size_t>(std::max(0, main.maxParticles));
  if (particles.size() > cap) particles.resize(cap);
  particles_ = std::move(particles);
}

Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
  return main.simulationSpace == ParticleSimulationSpace::World
             ? p.position
             : transform().TransformPoint(p.position);
}

// Moves on to the next event whose collider belongs to other_, or to the end. The constructor and
// ++ both call it, so an iterator rests on a match or on end_.
void ParticleCollisionEvents::iterator::Skip() {
  while (at_ != end_ && (at_->collider == nullptr || &at_->collider->gameObject() != other_)) {
    ++at_;
  }
}

std::size_t ParticleCollisionEvents::size() const {
  std::size_t n = 0;
  for (auto it = begin(); it != end(); ++it) ++n;
  return n;
}

ParticleCollisionEvents::operator std::vector<ParticleCollisionEvent>() const {
  std::vector<ParticleCollisionEvent> out;
  for (const ParticleCollisionEvent& e : *this) out.push_back(e);
  return out;
}

void ParticleSystem::Step(float dt) {
  // Cleared before the pause check, so a paused system does not keep reporting the hits of its
  // last step.
  events_.clear();
  // Written as !(dt > 0) so that a NaN is turned away along with zero and negative steps.
  if (paused_ || !(dt > 0.0f)) return;
  AgeAndMove(dt);
  if (collision.enabled && !particles_.empty()) Collide();
  if (playing_ && !runOver_) EmitOverStep(dt);
  // Tested after the emission, so particles born in the last part of a run keep it playing until
  // they are gone.
  if (playing_ && runOver_ && particles_.empty()) playing_ = false;
  // Comes last because a listener may destroy this system; no member may be touched here
  // afterwards.
  if (!events_.empty()) DeliverCollisions();
}

void ParticleSystem::ApplyLifetimeModules(Particle& p) const {
  // Age as a fraction: a lifetime of 4 with 1 left gives t = 0.75, so a size going from 1 to 0 is
  // at a quarter. Colour and size are worked out from the start values, so repeated calls do not
  // compound. A lifetime of 0, possible through SetParticles, counts as fully aged instead of
  // dividing by zero.
  const float t = p.startLifetime > 0.0f ? 1.0f - p.remainingLifetime / p.startLifetime : 1.0f;
  Color c = p.startColor;
  if (colorOverLifetime.enabled) {
    const Color k = Lerp(colorOverLifetime.start, colorOverLifetime.end, t);
    c = Color(c.r * k.r, c.g * k.g, c.b * k.b, c.a * k.a);
  }
  p.color = c;
  p.size =
      p.startSize *
      (sizeOverLifetime.enabled ? Lerp(sizeOverLifetime.start, sizeOverLifetime.end, t) : 1.0f);
}

void ParticleSystem::AgeAndMove(float dt) {
  Vec3 g = Physics::gravity() * main.gravityModifier;
  const bool local = main.simulationSpace == ParticleSimulationSpace::Local;
  // Local particles move in the emitter's axes, so gravity is brought into them; otherwise it
  // would turn with the emitter.
  if (local && main.gravityModifier != 0.0f) g = transform().InverseTransformVector(g);
  Mat4 toWorld(1.0f);
  if (collision.enabled && local) toWorld = transform().localToWorldMatrix();

  // The half term makes the move exact: from rest with g = -10 and dt = 0.5 the particle moves
  // -1.25 and ends at speed -5.
  const Vec3 halfGdt2 = g * (0.5f * dt * dt);
  const Vec3 gdt = g * dt;
  previous_.clear();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < particles_.size(); ++i) {
    Particle p = particles_[i];
    p.remainingLifetime -= dt;
    if (p.remainingLifetime <= 0.0f) continue;
    if (collision.enabled) {
      // Stored for survivors alone, which keeps previous_ in step with the compacted particles_.
      // Both ends of a local particle's segment use the current transform, so the emitter's own
      // movement is not part of the segment.
      previous_.push_back(local ? Vec3(toWorld * Vec4(p.position, 1.0f)) : p.position);
    }
    p.position += p.velocity * dt + halfGdt2;
    p.velocity += gdt;
    p.rotation += p.angularVelocity * dt;
    ApplyLifetimeModules(p);
    // Survivors are packed forward in place. kept is at most i, so no unread particle is
    // overwritten.
    particles_[kept++] = p;
  }
  particles_.resize(kept);
}

void ParticleSystem::Collide() {
  if (previous_.size() != particles_.size()) return;  // collisions were off for this move
  // The candidate colliders and their boxes, once per step.
  colliders_.clear();
  static std::vector<Collider*> found;  // reused between steps
  FindObjectsOfType(found);
  for (Collider* c : found) {
    if (!c->enabled() || c->isTrigger || !LayerInMask(c->layer(), collision.collidesWith)) continue;
    Bounds box = c->bounds();
    // The small margin keeps rounding at a face, or a box with no thickness, from rejecting a
    // segment the ray would hit.
    box.Expand(2.0f * kSurfaceOffset);
    colliders_.push_back({c, box});
  }
  if (colliders_.empty()) return;

  const bool local = main.simulationSpace == ParticleSimulationSpace::Local;
  Mat4 toWorld(1.0f);
  Mat4 toLocal(1.0f);
  if (local) {
    toWorld = transform().localToWorldMatrix();
    toLocal = transform().worldToLocalMatrix();
  }
  const bool bounce = collision.mode == ParticleCollisionMode::Bounce;
  const float keep = 1.0f - Clamp01(collision.dampen);

  std::size_t kept = 0;
  for (std::size_t i = 0; i < particles_.size(); ++i) {
    Particle p = particles_[i];
    const Vec3 from = previous_[i];
    const Vec3 to = local ? Vec3(toWorld * Vec4(p.position, 1.0f)) : p.position;
    const Vec3 delta = to - from;
    const float length = glm::length(delta);
    bool hitSomething = false;
    RaycastHit best;
    // A particle that has barely moved has no usable direction, and dividing by its length would
    // give a broken ray, so it is kept without a test.
    if (length > 1e-7f) {
      const Ray ray(from, delta / length);
      float reach = length;
      for (const ColliderSlot& slot : colliders_) {
        if (!SegmentTouches(slot.box, from, to)) continue;
        RaycastHit h;
        if (slot.collider->Raycast(ray, h, reach)) {
          best = h;
          // Each hit shortens the ray for the remaining colliders, so the nearest one wins
          // whatever their order.
          reach = h.distance;
          hitSomething = true;
        }
      }
    }
    if (!hitSomething) {
      particles_[kept++] = p;
      continue;
    }
    // w = 0 leaves the translation out, as a velocity needs; positions use w = 1.
    const Vec3 worldVelocity = local ? Vec3(toWorld * Vec4(p.velocity, 0.0f)) : p.velocity;
    // Recorded before the kill check, so both modes report the hit with the incoming velocity.
    events_.push_back({best.point, best.normal, worldVelocity, best.collider});
    if (!bounce) continue;  // killed
    const Vec3 n = best.normal;
    const Vec3 vn = n * glm::dot(worldVelocity, n);
    const Vec3 vt = worldVelocity - vn;
    // Velocity (3, -4, 0) on a floor with normal (0, 1, 0), bounce 0.5 and dampen 0.2: the normal
    // part flips to 2, the sideways part stays 3, and both are scaled by 0.8, giving (2.4, 1.6,
    // 0).
    const Vec3 v = (vt - vn * collision.bounce) * keep;
    // The rest of the move beyond the hit is dropped; the particle goes on from here in the next
    // step.
    const Vec3 at = best.point + n * kSurfaceOffset;
    p.position = local ? Vec3(toLocal * Vec4(at, 1.0f)) : at;
    p.velocity = local ? Vec3(toLocal * Vec4(v, 0.0f)) : v;
    particles_[kept++] = p;
  }
  particles_.resize(kept);
}

// Cuts the step at cycle ends so bursts see times within one cycle. With duration 1, time_ 0.9 and
// dt 0.3, a looping system emits for 0.9 to 1.0 and then for 0 to 0.2. Time left over once the
// start delay runs out is still used for emission.
void ParticleSystem::EmitOverStep(float dt) {
  if (delayLeft_ > 0.0f) {
    const float used = std::min(delayLeft_, dt);
    delayLeft_ -= used;
    dt -= used;
    if (dt <= 0.0f) return;
  }
  // A zero duration would make every span 0, and the loop below would not end.
  const float duration = std::max(kMinDuration, main.duration);
  // A rounding crumb left after a cycle ends is not a step into the next cycle.
  constexpr float kCrumb = 1e-6f;
  while (dt > kCrumb && !runOver_) {
    const float span = std::min(dt, duration - time_);
    if (emission.enabled) {
      rateCarry_ += static_cast<double>(std::max(0.0f, emission.rateOverTime)) * span;
      // At 10 per second and steps of 0.016 the carry grows by 0.16, reaches 1.12 on the seventh
      // step, emits one particle and keeps 0.12. The small addend lets a sum just short of a whole
      // number count; the carry may then dip below zero and is reset.
      const auto due = static_cast<int>(std::floor(rateCarry_ + 1e-6));
      rateCarry_ -= due;
      if (rateCarry_ < 0.0) rateCarry_ = 0.0;
      EmitBursts(time_, time_ + span);
      Emit(due);
    }
    time_ += span;
    dt -= span;
    if (time_ >= duration - 1e-6f) {
      if (main.looping) {
        time_ = 0.0f;
      } else {
        time_ = duration;
        runOver_ = true;
      }
    }
  }
}

void ParticleSystem::EmitBursts(float from, float to) {
  for (const ParticleBurst& burst : emission.bursts) {
    const int cycles = std::max(1, burst.cycles);
    for (int c = 0; c < cycles; ++c) {
      const float at = burst.time + static_cast<float>(c) * std::max(0.0f, burst.repeatInterval);
      // The window includes its start and excludes its end, so a burst on the border of two spans
      // fires once. Time 0.5 with 3 cycles and interval 0.1 fires at 0.5, 0.6 and 0.7; a negative
      // interval counts as 0 and fires all cycles together.
      if (at >= from && at < to) Emit(burst.count);
    }
  }
}

void ParticleSystem::EmitOne() {
  // Checked before any draw, so a particle refused by the cap does not advance the random stream.
  // The order of the draws below is part of what a given randomSeed produces.
  if (particleCount() >= main.maxParticles) return;
  Vec3 position(0.0f);
  Vec3 direction(0.0f, 1.0f, 0.0f);
  if (shape.enabled) {
    switch (shape.shapeType) {
      case ParticleShapeType::Cone: {
        const Vec2 disc = random_.NextInsideUnitCircle();
        const float r = glm::length(disc);
        const Vec2 radial = r > 1e-6f ? disc / r : Vec2(1.0f, 0.0f);
        // The tilt grows with the distance from the axis: at angle 30, a point halfway out leans
        // 15 degrees. It uses the unscaled disc, so a radius of 0 still gives a full cone from one
        // point.
        const float tilt = glm::radians(Clamp(shape.angle, 0.0f, 90.0f)) * r;
        position = Vec3(disc.x, 0.0f, disc.y) * std::max(0.0f, shape.radius);
        direction = Vec3(radial.x * std::sin(tilt), std::cos(tilt), radial.y * std::sin(tilt));
        break;
      }
      case ParticleShapeType::Sphere: {
        const Vec3 inside = random_.NextInsideUnitSphere();
        position = inside * std::max(0.0f, shape.radius);
        const float r = glm::length(inside);
        // The exact centre has no outward direction, so a random one is drawn.
        direction = r > 1e-6f ? inside / r : random_.NextOnUnitSphere();
        break;
      }
      case ParticleShapeType::Box: {
        const Vec3 u(random_.NextValue() - 0.5f, random_.NextValue() - 0.5f,
                     random_.NextValue() - 0.5f);
        position = u * shape.boxSize;
        break;
      }
      case ParticleShapeType::Point:
        direction = random_.NextOnUnitSphere();
        break;
    }
  }
  Particle p;
  const float speed = Draw(random_, main.startSpeed);
  if (main.simulationSpace == ParticleSimulationSpace::World) {
    p.position = transform().TransformPoint(position);
    p.velocity = transform().TransformDirection(direction) * speed;
  } else {
    p.position = position;
    p.velocity = direction * speed;
  }
  // The floor keeps the lifetime a valid divisor in ApplyLifetimeModules.
  p.startLifetime = std::max(1e-4f, Draw(random_, main.startLifetime));
  p.remainingLifetime = p.startLifetime;
  p.startSize = std::max(0.0f, Draw(random_, main.startSize));
  p.rotation = Draw(random_, main.startRotation);
  p.angularVelocity = Draw(random_, main.startAngularVelocity);
  // Drawn even when both colours are equal, unlike the values that go through Draw.
  const float blend = random_.NextValue();
  p.startColor = Lerp(main.startColor.colorMin, main.startColor.colorMax, blend);
  // A new particle can be drawn before its first move, so its colour and size at t = 0 are set
  // here.
  ApplyLifetimeModules(p);
  particles_.push_back(p);
}

void ParticleSystem::DeliverCollisions() {
  // The hit objects first (in order of their first hit): a listener may change this system.
  // The scratch list is taken for the call, so a listener that steps this system again gets a
  // list of its own.
  std::vector<Ref<GameObject>> hit = std::move(hit_);
  hit.clear();
  for (const ParticleCollisionEvent& e : events_) {
    if (e.collider == nullptr) continue;
    GameObject* go = &e.collider->gameObject();
    // Many particles hitting one object add it once, so its listeners are called once per step.
    const bool known = std::any_of(hit.begin(), hit.end(),
                                   [go](const Ref<GameObject>& r) { return r.get() == go; });
    if (!known) hit.emplace_back(go);
  }
  Ref<GameObject> self(&gameObject());
  const Ref<ParticleSystem> me(this);
  for (const Ref<GameObject>& other : hit) {
    if (!self || !other) continue;
    CallListeners(*self, *other);
    // The first call may have destroyed either object, so both are checked again before the
    // second.
    if (!self || !other) continue;
    // When the emitter hit a collider of its own, the first call already reached its listeners.
    if (other.get() != self.get()) CallListeners(*other, *self);
  }
  if (!me) return;  // destroyed by a listener
  // Drops the references but hands the list's capacity back for the next step.
  hit.clear();
  hit_ = std::move(hit);
}

ParticleCollisionEvents GetCollisionEvents(const ParticleSystem& system, const GameObject& other) {
  return system.CollisionEventsWith(other);
}

// --- ParticleSystemRenderer --------------------------------------------------------------

CW_REGISTER_COMPONENT(ParticleSystemRenderer);

ParticleSystemRenderer::ParticleSystemRenderer() {
  SetSharedMaterial(DefaultMaterial(ParticleRenderMode::Additive));
}

// The mesh and scratch lists are not copied; the copy builds its own quads when it is first drawn.
ParticleSystemRenderer::ParticleSystemRenderer(const ParticleSystemRenderer& other)
    : Renderer(other) {}

// Each material is created once, on first use, and the same pointer is returned from then on.
// SetRenderMode depends on this to recognise a default by comparing pointers.
std::shared_ptr<Material> ParticleSystemRenderer::DefaultMaterial(ParticleRenderMode mode) {
  static const std::shared_ptr<Material> additive = [] {
    auto m = Material::Create("Particle");
    m->SetRenderMode(RenderMode::Additive);
    m->name = "Particle-Additive";
    return m;
  }();
  static const std::shared_ptr<Material> alpha = [] {
    auto m = Material::Create("Particle");
    m->SetRenderMode(RenderMode::Transparent);
    m->name = "Particle-Alpha";
    return m;
  }();
  return mode == ParticleRenderMode::Additive ? additive : alpha;
}

ParticleRenderMode ParticleSystemRenderer::renderMode() const {
  const auto m = sharedMaterial();
  return m && m->renderMode() == RenderMode::Additive ? ParticleRenderMode::Additive
                                                      : ParticleRenderMode::Alpha;
}

void ParticleSystemRenderer::SetRenderMode(ParticleRenderMode mode) {
  const auto current = sharedMaterial();
  if (!current || current == DefaultMaterial(ParticleRenderMode::Additive) ||
      current == DefaultMaterial(ParticleRenderMode::Alpha)) {
    SetSharedMaterial(DefaultMaterial(mode));
    return;
  }
  // Goes through material() and not the shared one, so other renderers with the same custom
  // material keep their mode.
  material()->SetRenderMode(mode == ParticleRenderMode::Additive ? RenderMode::Additive
                                                                 : RenderMode::Transparent);
}

bool ParticleSystemRenderer::GetRenderPiece(const RenderView& view, RenderPiece& out) {
  const ParticleSystem* system = GetComponent<ParticleSystem>();
  if (system == nullptr || system->particleCount() == 0) return false;
  const auto& particles = system->particles();
  const std::size_t n = particles.size();

  // One basis for every quad: the camera's view plane.
  const Vec3 forward = Normalize(view.cameraForward);
  Vec3 right = glm::cross(Vec3(0.0f, 1.0f, 0.0f), forward);
  // Looking straight up or down makes the cross product vanish, so the world X axis stands in for
  // it.
  right = glm::length(right) < 1e-5f ? Vec3(1.0f, 0.0f, 0.0f) : Normalize(right);
  const Vec3 up = glm::cross(forward, right);

  const bool local = system->main.simulationSpace == ParticleSimulationSpace::Local;
  const Mat4 toWorld = local ? transform().localToWorldMatrix() : Mat4(1.0f);
  auto worldOf = [&](const Particle& p) {
    return local ? Vec3(toWorld * Vec4(p.position, 1.0f)) : p.position;
  };

  order_.resize(n);
  if (renderMode() == ParticleRenderMode::Alpha) {
    // Far to near; equal depths keep their particle order, so a frame always draws the same.
    depthOrder_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      // Depth is negated so an ascending sort puts the farthest first: depths 2 and 5 become -2
      // and -5, and -5 leads.
      depthOrder_[i] = {-glm::dot(worldOf(particles[i]) - view.cameraPosition, forward),
                        static_cast<std::uint32_t>(i)};
    }
    std::sort(depthOrder_.begin(), depthOrder_.end());
    for (std::size_t i = 0; i < n; ++i) order_[i] = depthOrder_[i].second;
  } else {
    // Additive blending sums to the same result in any order, so the sort is skipped.
    for (std::size_t i = 0; i < n; ++i) order_[i] = static_cast<std::uint32_t>(i);
  }

  WorldMesh::Geometry& g = quads_.scratch();
  g.vertices.resize(n * 4);
  g.normals.assign(n * 4, -forward);
  g.uv.resize(n * 4);
  g.colors.resize(n * 4);
  g.indices.resize(n * 6);
  auto& [vertices, normals, uv, colors, indices] = g;
  for (std::size_t k = 0; k < n; ++k) {
    const Particle& p = particles[order_[k]];
    const Vec3 c = worldOf(p);
    const float half = p.size * 0.5f;
    const float a = glm::radians(p.rotation);
    const float cs = std::cos(a) * half;
    const float sn = std::sin(a) * half;
    // Rotates the view basis by the particle's angle, scaled to half its size. Size 2 at 90
    // degrees gives r = up and u = -right, a quarter turn.
    const Vec3 r = right * cs + up * sn;
    const Vec3 u = up * cs - right * sn;
    const std::size_t v = k * 4;
    vertices[v] = c - r - u;
    vertices[v + 1] = c + r - u;
    vertices[v + 2] = c + r + u;
    vertices[v + 3] = c - r + u;
    uv[v] = {0.0f, 0.0f};
    uv[v + 1] = {1.0f, 0.0f};
    uv[v + 2] = {1.0f, 1.0f};
    uv[v + 3] = {0.0f, 1.0f};
    colors[v] = colors[v + 1] = colors[v + 2] = colors[v + 3] = p.color;
    const auto b = static_cast<std::uint32_t>(v);
    std::uint32_t* idx = &indices[k * 6];
    // Two triangles share the diagonal from corner 0 to corner 2; the second particle uses 4, 5, 6
    // and 4, 6, 7.
    idx[0] = b;
    idx[1] = b + 1;
    idx[2] = b + 2;
    idx[3] = b;
    idx[4] = b + 2;
    idx[5] = b + 3;
  }
  quads_.Write(out);
  return true;
}

// Builds nothing itself: quads_ is filled by GetRenderPiece, so particles that moved since the
// last one are not reflected here.
bool ParticleSystemRenderer::GetBoundsPiece(RenderPiece& out) const {
  return quads_.Piece(out);
}

}  // namespace cw
