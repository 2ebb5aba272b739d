// Particle systems: emission, lifetime, gravity and space, start values, play state, children,
// collisions and their hooks, determinism, the renderer's quads, presets and timed destruction.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/candle_flame.h"
#include "common/confetti_burst.h"
#include "platform/core/destroy_after.h"
#include "platform/core/scene.h"
#include "platform/fx/effects.h"
#include "platform/physics/physics.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

using test::WorldTest;
using EffectsTest = WorldTest;

constexpr float kStep = 1.0f / 30.0f;
// The gravity these tests expect of the platform, in metres per second squared; the fall checks
// are computed from it.
constexpr float kG = 9.81f;

// A quiet system: nothing plays by itself, no emission, no shape spread, a fixed seed.
ParticleSystem& Quiet(GameObject& go) {
  // Lifetime and duration are far longer than the tests run, so particles do not die and the run
  // does not loop or end unless a test sets shorter values. Counts can therefore be read as the
  // number emitted.
  auto& ps = go.AddComponent<ParticleSystem>();
  // Has to be off before the first frame, which is when a system that plays on awake starts.
  ps.main.playOnAwake = false;
  ps.main.startLifetime = 100.0f;
  ps.main.startSpeed = 0.0f;
  ps.main.duration = 100.0f;
  ps.emission.rateOverTime = 0.0f;
  ps.shape.enabled = false;
  // The fixed seed below only counts with the automatic one switched off.
  ps.useAutoRandomSeed = false;
  ps.randomSeed = 7;
  return ps;
}

// Notes who was hit and, if a system is set, copies the contact details. It works on the emitter
// and on the object hit, so one class checks both sides of a report.
class Recorder : public Component, public ParticleCollisionListener {
  CW_COMPONENT(Recorder)
 public:
  void OnParticleCollision(GameObject& other) override {
    others.push_back(other.name());
    if (system != nullptr) {
      // Seen from either side: the emitter's system against the object it hit.
      GameObject& hitObject = &system->gameObject() == &gameObject() ? other : gameObject();
      // Copied at once, since the system keeps its events only for the frame in which they
      // happened.
      for (const auto& e : GetCollisionEvents(*system, hitObject)) events.push_back(e);
    }
  }
  // Not owned. Null means that only names are recorded.
  ParticleSystem* system = nullptr;
  std::vector<std::string> others;
  std::vector<ParticleCollisionEvent> events;
};

// --- emission ----------------------------------------------------------------------------

struct EmissionCase {
  // Names the object and labels a failed check, so the failing row can be told from the output.
  std::string name;
  float rate;
  std::vector<ParticleBurst> bursts;
  float duration;
  bool looping;
  float startDelay;
  int maxParticles;
  // Steps of 1/30 s after Play; expected is the number of living particles at that point.
  int frames;
  int expected;
};

TEST_F(EffectsTest, EmitsRateTimesTimeAndBurstsAtTheirTimes) {
  // Rates add up over steps: 7 a second is about 0.23 per frame, and rounding each frame down
  // would give 0 instead of 14 in two seconds. A step covers its start but not its end, so after
  // 15 frames the burst at 0.5 s is still to come. Likewise a loop of 0.5 s bursts at 0 and 0.5
  // within one second, giving 8, and the third loop has not begun.
  const std::vector<EmissionCase> cases = {
      {"rate over one second", 30.0f, {}, 100.0f, true, 0.0f, 1000, 30, 30},
      {"rate over half a second", 10.0f, {}, 100.0f, true, 0.0f, 1000, 15, 5},
      {"rate that is not a whole number per frame", 7.0f, {}, 100.0f, true, 0.0f, 1000, 60, 14},
      {"bursts at 0 and 0.5 s", 0.0f, {{0.0f, 20}, {0.5f, 7}}, 100.0f, true, 0.0f, 1000, 30, 27},
      {"burst not reached yet", 0.0f, {{0.0f, 20}, {0.5f, 7}}, 100.0f, true, 0.0f, 1000, 15, 20},
      {"burst of three cycles", 0.0f, {{0.0f, 5, 3, 0.1f}}, 100.0f, true, 0.0f, 1000, 30, 15},
      {"burst repeats each loop", 0.0f, {{0.0f, 4}}, 0.5f, true, 0.0f, 1000, 30, 8},
      {"run that does not loop stops emitting", 30.0f, {}, 0.5f, false, 0.0f, 1000, 30, 15},
      {"start delay", 30.0f, {}, 100.0f, true, 0.5f, 1000, 30, 15},
      {"max particles", 30.0f, {}, 100.0f, true, 0.0f, 12, 30, 12},
  };
  for (const auto& c : cases) {
    GameObject& go = GameObject::Create(c.name);
    auto& ps = Quiet(go);
    ps.emission.rateOverTime = c.rate;
    ps.emission.bursts = c.bursts;
    ps.main.duration = c.duration;
    ps.main.looping = c.looping;
    ps.main.startDelay = c.startDelay;
    ps.main.maxParticles = c.maxParticles;
    ps.Play();
    Frames(c.frames);
    EXPECT_EQ(ps.particleCount(), c.expected) << c.name;
    Destroy(go);
    // Lets the destruction finish before the next row builds its system.
    Frames(1);
  }
}

TEST_F(EffectsTest, PlayOnAwakeStartsOnTheFirstFrameWithTheFieldsSetAfterAdding) {
  GameObject& go = GameObject::Create("auto");
  auto& ps = go.AddComponent<ParticleSystem>();
  ps.emission.rateOverTime = 0.0f;
  ps.emission.bursts = {{0.0f, 9}};
  // Adding the component does not start it. The start waits for the first frame, so the rate and
  // the burst set above are the ones used; starting earlier would emit by the defaults.
  EXPECT_FALSE(ps.isPlaying());
  Frames(1);
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_EQ(ps.particleCount(), 9);
}

TEST_F(EffectsTest, ParticlesDieAtTheEndOfTheirLifetimeAndAFinishedRunStops) {
  GameObject& go = GameObject::Create("short");
  auto& ps = Quiet(go);
  // 0.49 s is 14.7 steps. After the frame of birth, 14 steps bring the age to about 0.467 and the
  // 15th to 0.5, which is past the end.
  ps.main.startLifetime = 0.49f;  // dies in the 15th step
  ps.main.duration = 0.1f;
  ps.main.looping = false;
  ps.emission.bursts = {{0.0f, 5}};
  ps.Play();
  Frames(1);  // born
  Frames(14);
  EXPECT_EQ(ps.particleCount(), 5);
  // Emission ended at 0.1 s, but the system counts as playing until its last particle is gone.
  // Code that waits for an effect to finish can rely on isPlaying for that.
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_TRUE(ps.isPlaying()) << "its particles still live";
  Frames(1);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_TRUE(ps.isStopped());

  // The run time has to start again at 0, otherwise the burst at time 0 would lie in the past and
  // never fire.
  ps.Play();  // a new run
  Frames(1);
  EXPECT_EQ(ps.particleCount(), 5);
}

TEST_F(EffectsTest, PlayAfterAFinishedRunBurstsAgainEvenWhileOldParticlesLive) {
  GameObject& go = GameObject::Create("again");
  auto& ps = Quiet(go);
  ps.main.duration = 0.1f;
  ps.main.looping = false;
  ps.emission.bursts = {{0.0f, 5}};
  ps.Play();
  Frames(10);
  // The 10 frames are about 0.33 s, past the duration of 0.1 s, while the particles live for 100
  // s. The system is therefore between the two states: done emitting, not yet empty.
  ASSERT_FALSE(ps.isEmitting());
  ASSERT_EQ(ps.particleCount(), 5);
  // Play must start a new run here although old particles keep the system playing. Ignoring the
  // call because isPlaying is true would leave 5 particles instead of 10.
  ps.Play();
  EXPECT_TRUE(ps.isEmitting());
  Frames(1);
  EXPECT_EQ(ps.particleCount(), 10);
}

// --- motion ------------------------------------------------------------------------------

TEST_F(EffectsTest, GravityFallsHalfGTSquaredScaledByTheModifier) {
  // With modifier 1 a particle falls 4.905 m in a second, from 10 to 5.095. The tolerance of 1 mm
  // asks for a step that includes the half-acceleration term: adding the new velocity times the
  // step alone would end about 0.16 m too low.
  for (float modifier : {0.5f, 1.0f, 2.0f}) {
    GameObject& go = GameObject::Create("fall");
    go.transform().SetPosition({0, 10, 0});
    auto& ps = Quiet(go);
    ps.main.gravityModifier = modifier;
    ps.main.simulationSpace = ParticleSimulationSpace::World;
    // Emitted outside a frame, so the particle takes part in the full 30 steps that follow.
    ps.Emit(1);
    Frames(30);  // one second
    ASSERT_EQ(ps.particleCount(), 1);
    EXPECT_NEAR(ps.particles()[0].position.y, 10.0f - 0.5f * kG * modifier, 1e-3f) << modifier;
    EXPECT_NEAR(ps.particles()[0].velocity.y, -kG * modifier, 1e-3f) << modifier;
    Destroy(go);
    Frames(1);
  }
}

TEST_F(EffectsTest, LocalParticlesFollowTheEmitterAndWorldParticlesStayBehind) {
  GameObject& localGo = GameObject::Create("local");
  auto& local = Quiet(localGo);
  local.main.simulationSpace = ParticleSimulationSpace::Local;
  GameObject& worldGo = GameObject::Create("world");
  auto& world = Quiet(worldGo);
  world.main.simulationSpace = ParticleSimulationSpace::World;
  local.Emit(1);
  world.Emit(1);
  // Both emitters move after the particles are born. The local one is stored relative to its
  // emitter and is carried to x = 3, the world one keeps the place of its birth.
  localGo.transform().SetPosition({3, 0, 0});
  worldGo.transform().SetPosition({3, 0, 0});
  Frames(1);
  // Compared through WorldPosition, since the raw position of a local particle would not show the
  // move.
  EXPECT_NEAR(local.WorldPosition(local.particles()[0]).x, 3.0f, 1e-5f);
  EXPECT_NEAR(world.WorldPosition(world.particles()[0]).x, 0.0f, 1e-5f);
}

TEST_F(EffectsTest, ConeShapeThrowsWithinItsAngleAlongTheEmitterUp) {
  GameObject& go = GameObject::Create("cone");
  // With the emitter turned, a cone thrown along the world's up instead of the emitter's own would
  // fail the angle check.
  go.transform().SetEulerAngles({0, 0, -90});  // up turned to +X
  auto& ps = Quiet(go);
  ps.main.simulationSpace = ParticleSimulationSpace::World;
  ps.main.startSpeed = 2.0f;
  ps.shape.enabled = true;
  ps.shape.shapeType = ParticleShapeType::Cone;
  ps.shape.angle = 30.0f;
  ps.shape.radius = 0.5f;
  ps.Emit(200);
  const Vec3 axis = go.transform().up();
  for (const Particle& p : ps.particles()) {
    EXPECT_NEAR(glm::length(p.velocity), 2.0f, 1e-4f);
    // The dot product of two unit vectors is the cosine of the angle between them, so within 30
    // degrees means at least about 0.866. The small margin allows for rounding.
    EXPECT_GE(glm::dot(Normalize(p.velocity), axis), std::cos(glm::radians(30.0f)) - 1e-4f);
    // No frame has run, so these are birth positions, and the emitter is at the origin: the length
    // is the distance from the cone's base centre.
    EXPECT_LE(glm::length(p.position), 0.5f + 1e-4f);
  }
}

// --- start values ------------------------------------------------------------------------

TEST_F(EffectsTest, StartValuesAreDrawnFromTheirRanges) {
  GameObject& go = GameObject::Create("ranges");
  auto& ps = Quiet(go);
  ps.main.startColor = {Color(1, 0, 0, 1), Color(0, 0, 1, 0.5f)};
  ps.main.startSize = {0.5f, 1.5f};
  ps.main.startLifetime = {2.0f, 3.0f};
  // Room for the 300 particles emitted at once, so the limit does not cut the sample short.
  ps.main.maxParticles = 500;
  ps.Emit(300);
  ASSERT_EQ(ps.particleCount(), 300);
  float lowestRed = 1.0f;
  float highestRed = 0.0f;
  for (const Particle& p : ps.particles()) {
    EXPECT_GE(p.startColor.r, 0.0f);
    EXPECT_LE(p.startColor.r, 1.0f);
    // One random factor has to drive the whole colour. Going from red to blue, red is 1 - t and
    // blue is t, so they add up to 1; drawing the channels separately would break that.
    EXPECT_NEAR(p.startColor.r + p.startColor.b, 1.0f, 1e-5f) << "on the line between the two";
    EXPECT_EQ(p.startColor.g, 0.0f);
    EXPECT_GE(p.startColor.a, 0.5f - 1e-6f);
    EXPECT_LE(p.startColor.a, 1.0f + 1e-6f);
    EXPECT_GE(p.startSize, 0.5f);
    EXPECT_LE(p.startSize, 1.5f);
    EXPECT_GE(p.startLifetime, 2.0f);
    EXPECT_LE(p.startLifetime, 3.0f);
    lowestRed = std::min(lowestRed, p.startColor.r);
    highestRed = std::max(highestRed, p.startColor.r);
  }
  // With 300 even draws, missing the lowest or highest tenth is next to impossible, and the fixed
  // seed makes the outcome repeatable.
  EXPECT_LT(lowestRed, 0.1f) << "the whole range is used";
  EXPECT_GT(highestRed, 0.9f);
}

TEST_F(EffectsTest, OneSeedGivesTheSameParticlesAndAnotherSeedOthers) {
  // Builds a fresh system for each run, so equal results can come only from the seed and the
  // settings, not from state left in a component.
  auto run = [](std::uint32_t seed) {
    GameObject& go = GameObject::Create("seeded");
    auto& ps = Quiet(go);
    ps.randomSeed = seed;
    ps.main.startSpeed = {1.0f, 4.0f};
    ps.main.startColor = {Color(1, 0, 0), Color(0, 1, 0)};
    ps.main.gravityModifier = 1.0f;
    ps.shape.enabled = true;
    ps.shape.shapeType = ParticleShapeType::Sphere;
    ps.emission.rateOverTime = 20.0f;
    ps.Play();
    World::Current().Run(20);
    std::vector<Particle> out;
    // Taken as a copy before the object is destroyed, so the runs can be compared afterwards.
    ps.GetParticles(out);
    Destroy(go);
    return out;
  };
  const auto a = run(11);
  const auto b = run(11);
  const auto c = run(12);
  // The sizes have to match before the loop indexes both lists, and an empty run would make the
  // comparison pass without checking anything.
  ASSERT_EQ(a.size(), b.size());
  ASSERT_FALSE(a.empty());
  bool differs = false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].position, b[i].position);
    EXPECT_EQ(a[i].velocity, b[i].velocity);
    EXPECT_EQ(a[i].startColor.r, b[i].startColor.r);
    // The run with another seed may hold a different number of particles, so its index is checked
    // first. One differing position is enough.
    if (i < c.size() && a[i].position != c[i].position) differs = true;
  }
  EXPECT_TRUE(differs);
}

// --- play state --------------------------------------------------------------------------

TEST_F(EffectsTest, StopKeepsParticlesAliveStopWithClearAndClearRemoveThem) {
  GameObject& go = GameObject::Create("state");
  auto& ps = Quiet(go);
  ps.main.gravityModifier = 1.0f;
  ps.emission.rateOverTime = 30.0f;
  ps.Play();
  Frames(10);
  ASSERT_EQ(ps.particleCount(), 10);

  ps.Stop();
  EXPECT_FALSE(ps.isEmitting());
  // After an explicit Stop the system no longer counts as playing although its particles live.
  // That differs from a run that ends by itself, which stays playing until it is empty.
  EXPECT_FALSE(ps.isPlaying());
  const float y = ps.particles()[0].position.y;
  Frames(10);
  EXPECT_EQ(ps.particleCount(), 10) << "no new ones, old ones live on";
  EXPECT_LT(ps.particles()[0].position.y, y) << "and keep moving";

  // Resumes emission beside the 10 old particles: five frames at one per frame make 15.
  ps.Play();
  Frames(5);
  EXPECT_EQ(ps.particleCount(), 15);
  ps.Clear();
  EXPECT_EQ(ps.particleCount(), 0);
  Frames(3);
  EXPECT_EQ(ps.particleCount(), 3) << "Clear does not stop the emission";

  // The first argument includes child systems. With this behaviour nothing is left to move, and no
  // emission follows in the frames after.
  ps.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps.particleCount(), 0);
  Frames(3);
  EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(EffectsTest, PauseFreezesEverythingUntilPlay) {
  GameObject& go = GameObject::Create("pause");
  auto& ps = Quiet(go);
  ps.main.gravityModifier = 1.0f;
  ps.main.startLifetime = 0.5f;
  ps.emission.rateOverTime = 30.0f;
  ps.Play();
  Frames(5);
  ps.Pause();
  EXPECT_TRUE(ps.isPaused());
  EXPECT_FALSE(ps.isPlaying());
  // A copy rather than a reference, so the frozen positions are compared with what they were and
  // not with themselves.
  const auto before = ps.particles();
  Frames(30);  // longer than the lifetime
  // 30 frames are one second, twice the lifetime. Had the ages kept running, the particles would
  // be gone.
  ASSERT_EQ(ps.particleCount(), static_cast<int>(before.size()));
  EXPECT_EQ(ps.particles()[0].position, before[0].position);
  ps.Play();
  EXPECT_FALSE(ps.isPaused());
  Frames(1);
  // Emission goes on where it stopped: five particles from before the pause and one new.
  EXPECT_EQ(ps.particleCount(), 6);
}

TEST_F(EffectsTest, ChildSystemsPlayStopAndClearWithTheirParent) {
  GameObject& parent = GameObject::Create("parent");
  auto& ps = Quiet(parent);
  GameObject& child = GameObject::Create("child", &parent.transform());
  auto& sub = Quiet(child);
  sub.emission.rateOverTime = 30.0f;

  // Without an argument, Play reaches the systems below this object too. Stop and Clear do the
  // same further down.
  ps.Play();
  EXPECT_TRUE(sub.isPlaying());
  Frames(3);
  EXPECT_EQ(sub.particleCount(), 3);
  ps.Stop();
  EXPECT_FALSE(sub.isPlaying());
  EXPECT_EQ(sub.particleCount(), 3);
  ps.Clear();
  EXPECT_EQ(sub.particleCount(), 0);

  ps.Play(false);
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_FALSE(sub.isPlaying()) << "only this one";
}

TEST_F(EffectsTest, PlayOnAwakePlaysChildrenThatDoNotPlayThemselves) {
  GameObject& parent = GameObject::Create("parent");
  parent.AddComponent<ParticleSystem>();
  GameObject& child = GameObject::Create("child", &parent.transform());
  auto& sub = child.AddComponent<ParticleSystem>();
  // The flag only keeps the child from starting by itself. The parent plays on awake, and that
  // start includes its children.
  sub.main.playOnAwake = false;
  Frames(1);
  EXPECT_TRUE(sub.isPlaying());
}

// --- collisions --------------------------------------------------------------------------

struct CollisionCase {
  // Describes one floor and what the particle should do there; the same name labels the checks.
  std::string name;
  ParticleCollisionMode mode;
  // Says that no hit is expected, whether the mask leaves the floor out or its layer has no place
  // in the mask.
  bool maskedOut;
  // 33 lies outside a 32-bit mask. Shifting by it is undefined in C++, so the system has to sort
  // such a layer out before it tests the bit.
  int floorLayer = 3;
};

TEST_F(EffectsTest, ParticlesHittingAFloorReportOnBothSidesAndDieOrBounce) {
  const std::vector<CollisionCase> cases = {
      {"kill", ParticleCollisionMode::Kill, false},
      {"bounce", ParticleCollisionMode::Bounce, false},
      {"floor layer not in the mask", ParticleCollisionMode::Kill, true},
      {"floor on a layer out of range", ParticleCollisionMode::Kill, true, 33},
  };
  for (const auto& c : cases) {
    GameObject& floor = GameObject::Create("floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.SetLayer(c.floorLayer);
    floor.AddComponent<BoxCollider>().size = {10, 1, 10};  // top face at y = 0
    auto& floorEar = floor.AddComponent<Recorder>();

    GameObject& emitter = GameObject::Create("emitter");
    // Off centre, so that the contact's x of 0.25 cannot be mistaken for the middle of the floor.
    emitter.transform().SetPosition({0.25f, 1, 0});
    auto& ps = Quiet(emitter);
    ps.main.simulationSpace = ParticleSimulationSpace::World;
    ps.main.gravityModifier = 1.0f;
    ps.collision.enabled = true;
    ps.collision.mode = c.mode;
    ps.collision.bounce = 1.0f;
    ps.collision.dampen = 0.0f;
    // Clears only the bit of layer 3. The row with layer 33 keeps the default mask, so its miss
    // has to come from the layer alone.
    if (c.maskedOut && c.floorLayer == 3) ps.collision.collidesWith = ~(1u << 3);
    auto& emitterEar = emitter.AddComponent<Recorder>();
    emitterEar.system = &ps;
    // Both recorders ask the same system, one from the emitter's side and one from the floor's,
    // and should get the same single contact.
    floorEar.system = &ps;

    ps.Emit(1);
    // Falling 1 m takes about 0.45 s: look until the first report.
    int frames = 0;
    // A 1 m fall ends after about 14 frames. In the rows without a hit the loop runs its full 30,
    // by which time the particle is almost 4 m below the floor.
    while (emitterEar.others.empty() && frames < 30) {
      Frames(1);
      ++frames;
    }
    if (c.maskedOut) {
      EXPECT_TRUE(emitterEar.others.empty()) << c.name;
      EXPECT_TRUE(floorEar.others.empty()) << c.name;
      ASSERT_EQ(ps.particleCount(), 1) << c.name;
      EXPECT_LT(ps.particles()[0].position.y, 0.0f) << c.name << ": fell through";
    } else {
      // Compares the whole list, so a second report for the same contact fails too.
      ASSERT_EQ(emitterEar.others, std::vector<std::string>{"floor"}) << c.name;
      EXPECT_EQ(floorEar.others, std::vector<std::string>{"emitter"}) << c.name;
      ASSERT_EQ(emitterEar.events.size(), 1u) << c.name;
      ASSERT_EQ(floorEar.events.size(), 1u) << c.name;
      const ParticleCollisionEvent& e = emitterEar.events[0];
      EXPECT_NEAR(e.intersection.y, 0.0f, 1e-4f) << c.name;
      EXPECT_NEAR(e.intersection.x, 0.25f, 1e-4f) << c.name;
      EXPECT_NEAR(e.normal.y, 1.0f, 1e-5f) << c.name;
      // A 1 m fall reaches about 4.4 m/s. The event carries the velocity from before the bounce,
      // which is why the bounce check below can compare against its opposite.
      EXPECT_LT(e.velocity.y, -3.0f) << c.name;
      EXPECT_EQ(e.collider, floor.GetComponent<BoxCollider>()) << c.name;
      if (c.mode == ParticleCollisionMode::Kill) {
        // In this mode the particle is removed in the step of the hit, yet its event is still
        // there for the listeners to read.
        EXPECT_EQ(ps.particleCount(), 0) << c.name;
      } else {
        ASSERT_EQ(ps.particleCount(), 1) << c.name;
        const Particle& p = ps.particles()[0];
        // The particle must end the step on the upper side. Left below the face, it could hit
        // again or fall through.
        EXPECT_GE(p.position.y, 0.0f) << c.name;
        EXPECT_NEAR(p.velocity.y, -e.velocity.y, 1e-4f) << c.name << ": bounce 1 keeps speed";
        Frames(3);
        EXPECT_GT(ps.particles()[0].position.y, 0.0f) << c.name << ": going up again";
      }
    }
    Destroy(floor);
    Destroy(emitter);
    Frames(1);
  }
}

TEST_F(EffectsTest, BounceDampensAndLocalParticlesCollideInWorldSpace) {
  GameObject& box = GameObject::Create("box");
  box.transform().SetPosition({0, 0, 5});
  box.AddComponent<BoxCollider>().size = {4, 4, 2};  // front face at z = 4

  GameObject& emitter = GameObject::Create("emitter");
  // At 6 m/s a step covers 0.2 m, so five steps reach 3.9 and the face at 4 is met halfway through
  // the sixth. That keeps rounding from moving the hit into a neighbouring step.
  emitter.transform().SetPosition({0, 0, 2.9f});
  auto& ps = Quiet(emitter);
  ps.main.simulationSpace = ParticleSimulationSpace::Local;
  ps.collision.enabled = true;
  ps.collision.mode = ParticleCollisionMode::Bounce;
  ps.collision.bounce = 0.5f;
  ps.collision.dampen = 0.5f;
  ps.Emit(1);
  // Emit gives no way to choose a velocity here, so the particle is copied out, changed and
  // written back.
  std::vector<Particle> one = ps.particles();
  one[0].velocity = {1, 0, 6};  // local = world here (no rotation or scale)
  ps.SetParticles(one);
  Frames(6);  // reaches z = 4 in the sixth step
  ASSERT_EQ(ps.particleCount(), 1);
  const Particle& p = ps.particles()[0];
  // Dampen takes half of the whole velocity, and bounce then scales only the part along the
  // normal: 6 becomes 3 and then 1.5 backwards, while the sideways 1 becomes 0.5.
  EXPECT_NEAR(p.velocity.z, -6.0f * 0.5f * 0.5f, 1e-4f);
  EXPECT_NEAR(p.velocity.x, 1.0f * 0.5f, 1e-4f);
  // The particle is stored in local space but compared in world space, where the box stands.
  EXPECT_LT(ps.WorldPosition(p).z, 4.0f);
  ASSERT_EQ(ps.collisionEvents().size(), 1u);
  EXPECT_NEAR(ps.collisionEvents()[0].intersection.z, 4.0f, 1e-4f);
  Frames(1);
  EXPECT_TRUE(ps.collisionEvents().empty()) << "events last the frame they happened in";
}

// --- renderer ----------------------------------------------------------------------------

TEST_F(EffectsTest, RendererDrawsOneCameraFacingQuadPerParticleInOnePiece) {
  GameObject& go = GameObject::Create("drawn");
  auto& ps = Quiet(go);
  ps.main.simulationSpace = ParticleSimulationSpace::World;
  ps.main.startSize = 2.0f;
  ps.main.startColor = {Color(1, 0.5f, 0, 1), Color(1, 0.5f, 0, 1)};
  ps.Emit(3);
  auto& renderer = go.AddComponent<ParticleSystemRenderer>();
  EXPECT_EQ(renderer.renderMode(), ParticleRenderMode::Additive);
  EXPECT_EQ(renderer.sharedMaterial()->shaderName(), "Particle");

  RenderView view;
  view.cameraPosition = {0, 0, -10};
  view.cameraForward = {0, 0, 1};
  RenderPiece piece;
  ASSERT_TRUE(renderer.GetRenderPiece(view, piece));
  // Three particles with four corners each, in one mesh.
  ASSERT_EQ(piece.mesh->vertexCount(), 12u);
  // Vertex 5 belongs to the second quad, so this shows that the colour is written beyond the first
  // particle.
  EXPECT_EQ(piece.mesh->colors()[5].g, 0.5f);
  for (const Vec3& v : piece.mesh->vertices()) {
    EXPECT_NEAR(v.z, 0.0f, 1e-5f) << "in the view plane";
    EXPECT_NEAR(std::abs(v.x), 1.0f, 1e-5f) << "size 2";
  }
  // The camera looks along +Z, so quads that face it point back along -Z.
  for (const Vec3& n : piece.mesh->normals()) EXPECT_EQ(n, Vec3(0, 0, -1));

  renderer.SetRenderMode(ParticleRenderMode::Alpha);
  EXPECT_EQ(renderer.sharedMaterial()->renderMode(), RenderMode::Transparent);
  // A custom material is changed in this renderer's own copy only.
  auto custom = Material::Create("Particle");
  // Set to a different mode from the one requested below, so that a change leaking into the shared
  // material would be seen.
  custom->SetRenderMode(RenderMode::Transparent);
  renderer.SetSharedMaterial(custom);
  renderer.SetRenderMode(ParticleRenderMode::Additive);
  EXPECT_EQ(renderer.renderMode(), ParticleRenderMode::Additive);
  EXPECT_EQ(custom->renderMode(), RenderMode::Transparent);

  ps.Clear();
  // Without particles the renderer reports that there is nothing to draw, and the piece must not
  // be used.
  EXPECT_FALSE(renderer.GetRenderPiece(view, piece));
}

TEST_F(EffectsTest, AlphaModeDrawsFarParticlesFirst) {
  GameObject& go = GameObject::Create("sorted");
  auto& ps = Quiet(go);
  ps.main.simulationSpace = ParticleSimulationSpace::World;
  ps.Emit(3);
  std::vector<Particle> three = ps.particles();
  // Placed out of order, at distances of 11, 15 and 13 from the camera, so neither the given order
  // nor its reverse passes.
  three[0].position = {0, 0, 1};
  three[1].position = {0, 0, 5};
  three[2].position = {0, 0, 3};
  ps.SetParticles(three);
  auto& renderer = go.AddComponent<ParticleSystemRenderer>();
  RenderView view;
  view.cameraPosition = {0, 0, -10};
  view.cameraForward = {0, 0, 1};
  RenderPiece piece;
  renderer.SetRenderMode(ParticleRenderMode::Alpha);
  ASSERT_TRUE(renderer.GetRenderPiece(view, piece));
  const auto& v = piece.mesh->vertices();
  // Blended quads have to be drawn from back to front, or a near one would cover what should shine
  // through it. Each quad takes four vertices, so 0, 4 and 8 are the first corners of the three.
  EXPECT_FLOAT_EQ(v[0].z, 5.0f);
  EXPECT_FLOAT_EQ(v[4].z, 3.0f);
  EXPECT_FLOAT_EQ(v[8].z, 1.0f);
}

// --- presets and helpers -----------------------------------------------------------------

TEST_F(EffectsTest, ConfettiBurstsOnceFallsAndIsGoneWithItsObject) {
  // Held by a Ref because the object destroys itself during the test; the last check needs to see
  // that without touching freed memory.
  Ref<GameObject> copy(
      &InstantiateAndDestroyAfter(content::ConfettiBurst(), {0, 2, 0}, content::kConfettiSeconds));
  Frames(1);
  ASSERT_TRUE(copy);
  const auto systems = copy->GetComponentsInChildren<ParticleSystem>();
  ASSERT_EQ(systems.size(), 2u) << "warm and cool halves";
  // One frame in, each half has its first 40 pieces. Ten frames later there are 60, so part of the
  // burst comes shortly after the start.
  for (ParticleSystem* ps : systems) EXPECT_EQ(ps->particleCount(), 40);
  Frames(10);
  for (ParticleSystem* ps : systems) {
    EXPECT_EQ(ps->particleCount(), 60);
    bool spins = false;
    for (const Particle& p : ps->particles()) {
      spins = spins || p.angularVelocity != 0.0f;
      EXPECT_GE(std::max({p.startColor.r, p.startColor.g, p.startColor.b}), 0.99f) << "bright";
    }
    EXPECT_TRUE(spins);
  }
  EXPECT_EQ(copy->GetComponent<ParticleSystemRenderer>()->renderMode(), ParticleRenderMode::Alpha);
  // The cast drops any fraction of a frame, which the 11 frames already run more than make up for.
  Frames(static_cast<int>(content::kConfettiSeconds * 30.0f));
  EXPECT_FALSE(copy) << "destroyed after its time";
}

TEST_F(EffectsTest, CandleFlameLoopsRisingAdditiveSparks) {
  GameObject& wick = GameObject::Create("wick");
  auto& ps = content::AddCandleFlame(wick);
  Frames(90);  // three cycles
  EXPECT_TRUE(ps.isEmitting());
  // The count varies with the sparks that have died, so only a lower bound is asked for.
  EXPECT_GT(ps.particleCount(), 10);
  for (const Particle& p : ps.particles()) {
    EXPECT_GT(p.velocity.y, 0.0f);
    EXPECT_GE(p.startColor.r, 0.99f);
  }
  EXPECT_EQ(wick.GetComponent<ParticleSystemRenderer>()->renderMode(),
            ParticleRenderMode::Additive);
}

TEST_F(EffectsTest, DestroyAfterWaitsItsGameTime) {
  GameObject& go = GameObject::Create("timed");
  Ref<GameObject> ref(&go);
  DestroyAfter(go, 0.5f);
  // Half a second is 15 frames. The checks stand at 14 and 16, one on either side, so the outcome
  // does not hang on how the sum of 15 steps is rounded.
  Frames(14);
  EXPECT_TRUE(ref);
  Frames(2);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace cw
