#pragma once
// Particle effects: the CPU particle system, its renderer and the collision hooks.
//
//   ParticleSystem          simulates particles in its Update: the main settings (duration,
//                           looping, start values, gravity, space), emission (rate, bursts),
//                           the emitter shape, colour and size over lifetime, and collisions.
//   ParticleSystemRenderer  draws the particles of the system on the same object as
//                           camera-facing quads, all of them in one draw ("Particle" shader,
//                           additive or alpha blended).
//
// One step (each frame while not paused, dt = Time::deltaTime()):
//   1. the live particles age by dt; the ones whose lifetime is over die,
//   2. the rest move under gravity (exact for constant acceleration) and spin,
//   3. with collisions on, the segment each particle moved along this step is cast against the
//      colliders on the collidesWith layers; a hit kills or bounces the particle and records an
//      event,
//   4. while emitting, new particles are born for the step (rate and bursts, after startDelay);
//      they start moving in the next step,
//   5. the collision hooks run (see ParticleCollisionListener).
//
// Shapes emit in the emitter's own space: the cone opens around its +Y axis from a disc in its
// XZ plane, the box emits along +Y from anywhere inside it, the sphere outwards from anywhere
// inside it, the point in every direction from its centre.
//
// Randomness: every system owns its own stream. With useAutoRandomSeed (the default) a fresh
// seed is drawn from the shared seeded stream each time it starts playing; otherwise it is
// seeded with randomSeed, so one seed always gives the same particles.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/base/mathf.h"
#include "platform/base/random.h"
#include "platform/render/renderer.h"
#include "platform/render/world_mesh.h"

namespace cw {

// A value drawn uniformly from [min, max] for every new particle (a constant when equal).
struct MinMax {
  float min = 0.0f;
  float max = 0.0f;
  constexpr MinMax() = default;
  constexpr MinMax(float value) : min(value), max(value) {}  // NOLINT: a constant reads naturally
  constexpr MinMax(float lo, float hi) : min(lo), max(hi) {}
};

// A colour drawn for every new particle: each channel between colorMin and colorMax (one random
// blend factor for all channels, so the colour stays on the line between the two).
struct MinMaxGradient {
  Color colorMin = Color::white();
  Color colorMax = Color::white();
};

struct Particle {
  Vec3 position{0.0f};  // in the system's simulation space
  Vec3 velocity{0.0f};
  Color startColor = Color::white();
  Color color = Color::white();  // startColor times colour over lifetime (what is drawn)
  float startSize = 1.0f;
  float size = 1.0f;
  float rotation = 0.0f;         // degrees, around the view axis
  float angularVelocity = 0.0f;  // degrees per second
  float startLifetime = 1.0f;
  float remainingLifetime = 1.0f;
};

enum class ParticleSimulationSpace { Local, World };
enum class ParticleShapeType { Cone, Sphere, Box, Point };
enum class ParticleCollisionMode { Kill, Bounce };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };
enum class ParticleRenderMode { Additive, Alpha };

struct ParticleBurst {
  float time = 0.0f;  // seconds into each cycle of the system
  int count = 10;
  int cycles = 1;
  float repeatInterval = 0.1f;
};

// One particle hitting a collider.
struct ParticleCollisionEvent {
  Vec3 intersection{0.0f};       // world point on the collider's surface
  Vec3 normal{0.0f};             // world surface normal there
  Vec3 velocity{0.0f};           // world velocity of the particle when it hit
  Collider* collider = nullptr;  // valid for the frame of the event
};

// The events of one frame against the colliders of one object: a view over the system's own
// list (valid until the system steps again), so reading it every frame allocates nothing.
class ParticleCollisionEvents {
 public:
  class iterator {
   public:
    using value_type = ParticleCollisionEvent;
    using difference_type = std::ptrdiff_t;
    iterator(const ParticleCollisionEvent* at, const ParticleCollisionEvent* end,
             const GameObject* other)
        : at_(at), end_(end), other_(other) {
      Skip();
    }
    const ParticleCollisionEvent& operator*() const { return *at_; }
    const ParticleCollisionEvent* operator->() const { return at_; }
    iterator& operator++() {
      ++at_;
      Skip();
      return *this;
    }
    bool operator==(const iterator& o) const { return at_ == o.at_; }

   private:
    void Skip();
    const ParticleCollisionEvent* at_;
    const ParticleCollisionEvent* end_;
    const GameObject* other_;
  };

  ParticleCollisionEvents(const std::vector<ParticleCollisionEvent>& events,
                          const GameObject& other)
      : events_(&events), other_(&other) {}
  iterator begin() const { return {events_->data(), events_->data() + events_->size(), other_}; }
  iterator end() const {
    const ParticleCollisionEvent* last = events_->data() + events_->size();
    return {last, last, other_};
  }
  bool empty() const { return begin() == end(); }
  std::size_t size() const;
  // A copy, for code that keeps the events.
  operator std::vector<ParticleCollisionEvent>() const;

 private:
  const std::vector<ParticleCollisionEvent>* events_;
  const GameObject* other_;
};

// Implemented by components that want to hear of particle collisions. Once per frame and pair:
// the components of the emitting object hear it with the object that was hit, the components of
// the hit object (the collider's object) with the emitting object. Listeners on inactive
// objects and disabled listeners are skipped.
class ParticleCollisionListener {
 public:
  virtual ~ParticleCollisionListener() = default;
  virtual void OnParticleCollision(GameObject& other) = 0;
};

class ParticleSystem : public Component {
  CW_COMPONENT(ParticleSystem)
 public:
  struct MainModule {
    float duration = 5.0f;  // seconds of one cycle (at least 0.01)
    bool looping = true;
    float startDelay = 0.0f;
    MinMax startLifetime = 5.0f;
    MinMax startSpeed = 5.0f;
    MinMax startSize = 1.0f;
    MinMax startRotation = 0.0f;         // degrees
    MinMax startAngularVelocity = 0.0f;  // degrees per second (spin)
    MinMaxGradient startColor;
    float gravityModifier = 0.0f;  // times Physics::gravity()
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    int maxParticles = 1000;
    bool playOnAwake = true;
  };
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f;  // particles per second
    std::vector<ParticleBurst> bursts;
  };
  struct ShapeModule {
    bool enabled = true;  // off: every particle from the centre along +Y
    ParticleShapeType shapeType = ParticleShapeType::Cone;
    float angle = 25.0f;  // cone: degrees between the axis and the outer rim direction
    float radius = 1.0f;  // cone base disc, sphere
    Vec3 boxSize{1.0f};
  };
  // Multiplies the start colour and size from birth (t = 0) to death (t = 1).
  struct ColorOverLifetimeModule {
    bool enabled = false;
    Color start = Color::white();
    Color end = Color::white();
  };
  struct SizeOverLifetimeModule {
    bool enabled = false;
    float start = 1.0f;
    float end = 1.0f;
  };
  struct CollisionModule {
    bool enabled = false;
    ParticleCollisionMode mode = ParticleCollisionMode::Kill;
    float dampen = 0.0f;  // bounce: share of the speed lost on each hit, in [0,1]
    float bounce = 1.0f;  // bounce: factor on the speed along the normal
    std::uint32_t collidesWith = kEverythingMask;  // layer mask
  };

  ParticleSystem() = default;
  // The copy has the settings and no particles; it is stopped until played.
  ParticleSystem(const ParticleSystem& other);

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  ColorOverLifetimeModule colorOverLifetime;
  SizeOverLifetimeModule sizeOverLifetime;
  CollisionModule collision;
  bool useAutoRandomSeed = true;
  std::uint32_t randomSeed = 0;

  // Starts this system and, by default, the systems on its children. A paused run resumes; a
  // playing one goes on; a stopped one, or one that does not loop and is done emitting, starts
  // a new run (time 0, the start delay again, a new seed unless randomSeed is used).
  void Play(bool withChildren = true);
  // Stops emitting; the live particles live on unless told to clear.
  void Stop(bool withChildren = true,
            ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  // Freezes the particles and the emission until Play.
  void Pause(bool withChildren = true);
  // Removes every live particle (the emission goes on if playing).
  void Clear(bool withChildren = true);
  // Emits `count` particles now, playing or not (up to maxParticles).
  void Emit(int count);
  // Advances the system by `seconds` now, as a frame of that length would.
  void Simulate(float seconds);

  // From Play until Stop, or the end of a run that does not loop once its particles are gone.
  bool isPlaying() const noexcept { return playing_ && !paused_; }
  // Playing and still inside its duration (or looping).
  bool isEmitting() const noexcept { return playing_ && !paused_ && !runOver_; }
  bool isPaused() const noexcept { return paused_; }
  bool isStopped() const noexcept { return !playing_ && !paused_ && particles_.empty(); }
  // Seconds into the current cycle (startDelay not counted).
  float time() const noexcept { return time_; }

  int particleCount() const noexcept { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const noexcept { return particles_; }
  // Copies the live particles into `out`; returns how many.
  int GetParticles(std::vector<Particle>& out) const;
  // Replaces the live particles (cut to maxParticles).
  void SetParticles(std::vector<Particle> particles);

  // This frame's collision events against colliders of `other`.
  ParticleCollisionEvents CollisionEventsWith(const GameObject& other) const {
    return {events_, other};
  }
  const std::vector<ParticleCollisionEvent>& collisionEvents() const noexcept { return events_; }

  // World position of a particle (particles are stored in the simulation space).
  Vec3 WorldPosition(const Particle& p) const;

 protected:
  void Start() override;
  void Update() override;

 private:
  struct ColliderSlot {
    Collider* collider;
    Bounds box;
  };

  void Step(float dt);
  void AgeAndMove(float dt);
  void Collide();
  void EmitOverStep(float dt);
  void EmitBursts(float from, float to);
  void EmitOne();
  void DeliverCollisions();
  void BeginPlay();
  void ApplyLifetimeModules(Particle& p) const;

  Random random_{0};
  std::vector<Particle> particles_;
  std::vector<Vec3> previous_;  // world positions at the start of the step (collisions)
  std::vector<ParticleCollisionEvent> events_;
  std::vector<ColliderSlot> colliders_;  // scratch
  std::vector<Ref<GameObject>> hit_;     // scratch of DeliverCollisions
  bool playing_ = false;
  bool paused_ = false;
  bool runOver_ = false;  // a run that does not loop reached its duration
  bool everPlayed_ = false;
  float time_ = 0.0f;
  float delayLeft_ = 0.0f;
  double rateCarry_ = 0.0;  // fractional particles owed by the rate
};

// This frame's collision events of `system` against colliders of `other`.
ParticleCollisionEvents GetCollisionEvents(const ParticleSystem& system, const GameObject& other);

class ParticleSystemRenderer : public Renderer {
  CW_COMPONENT(ParticleSystemRenderer)
 public:
  // Starts with the shared default additive particle material.
  ParticleSystemRenderer();
  ParticleSystemRenderer(const ParticleSystemRenderer& other);

  // The blend mode of the material drawn with. Switching keeps a default material default
  // (the shared one of the other mode); a custom material gets this renderer's own copy.
  ParticleRenderMode renderMode() const;
  void SetRenderMode(ParticleRenderMode mode);

  // The shared default "Particle" materials.
  static std::shared_ptr<Material> DefaultMaterial(ParticleRenderMode mode);

  bool GetRenderPiece(const RenderView& view, RenderPiece& out) override;

 protected:
  bool GetBoundsPiece(RenderPiece& out) const override;

 private:
  WorldMesh quads_{"Particles"};
  std::vector<std::uint32_t> order_;  // scratch: alpha mode draws far particles first
  std::vector<std::pair<float, std::uint32_t>> depthOrder_;  // scratch
};

}  // namespace cw
