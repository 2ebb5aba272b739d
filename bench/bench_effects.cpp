// Particle costs, each at ¼×, 1× and 4× the game's size (1× = 10,000 live particles).
// - One simulation step with collisions against 4 colliders (a floor box, a sphere, a box and a
//   capsule), bouncing: budget under 2 ms per step at 1×. The particles rain onto the shapes and
//   come to rest on the floor, so after the warm-up nearly every particle casts against the
//   floor every step (the expensive case).
// - Building the renderer's camera-facing quads for the same particles (one mesh, one draw).

#include <benchmark/benchmark.h>

#include "platform/engine/engine_services.h"
#include "platform/fx/effects.h"
#include "platform/physics/physics.h"
#include "platform/core/world.h"

namespace cw {
namespace {

constexpr int kParticles = 10000;
constexpr float kStep = 1.0f / 30.0f;

// The argument is the scale times 4 (1, 4, 16).
int Count(const benchmark::State& state) {
  return static_cast<int>(state.range(0)) * kParticles / 4;
}

void BuildColliders() {
  GameObject& floor = GameObject::Create("floor");
  floor.transform().SetPosition({0, -0.5f, 0});
  floor.AddComponent<BoxCollider>().size = {20, 1, 20};
  GameObject& ball = GameObject::Create("ball");
  ball.transform().SetPosition({-2, 1, 0});
  ball.AddComponent<SphereCollider>().radius = 1.0f;
  GameObject& crate = GameObject::Create("crate");
  crate.transform().SetPosition({2, 0.5f, 1});
  crate.transform().SetEulerAngles({0, 30, 0});
  crate.AddComponent<BoxCollider>();
  GameObject& candle = GameObject::Create("candle");
  candle.transform().SetPosition({0, 1, -2});
  candle.AddComponent<CapsuleCollider>();
}

ParticleSystem& RainingSystem(int count) {
  GameObject& go = GameObject::Create("rain");
  go.transform().SetPosition({0, 4, 0});
  auto& ps = go.AddComponent<ParticleSystem>();
  ps.main.playOnAwake = false;
  ps.main.maxParticles = count;
  ps.main.startLifetime = 1e6f;
  ps.main.startSpeed = {0.0f, 2.0f};
  ps.main.gravityModifier = 1.0f;
  ps.main.simulationSpace = ParticleSimulationSpace::World;
  ps.shape.shapeType = ParticleShapeType::Box;
  ps.shape.boxSize = {8, 3, 8};
  ps.useAutoRandomSeed = false;
  ps.randomSeed = 1;
  ps.collision.enabled = true;
  ps.collision.mode = ParticleCollisionMode::Bounce;
  ps.collision.bounce = 0.5f;
  ps.collision.dampen = 0.2f;
  ps.Emit(count);
  return ps;
}

void BM_StepWithCollisions(benchmark::State& state) {
  World world(EngineServices());
  BuildColliders();
  ParticleSystem& ps = RainingSystem(Count(state));
  for (int i = 0; i < 60; ++i) ps.Simulate(kStep);  // two seconds: everything has landed
  std::size_t events = 0;
  for (auto _ : state) {
    ps.Simulate(kStep);
    events += ps.collisionEvents().size();
  }
  state.counters["particles"] = ps.particleCount();
  state.counters["events_per_step"] =
      static_cast<double>(events) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StepWithCollisions)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

void BM_StepWithoutCollisions(benchmark::State& state) {
  World world(EngineServices());
  ParticleSystem& ps = RainingSystem(Count(state));
  ps.collision.enabled = false;
  ps.main.gravityModifier = 0.0f;
  for (auto _ : state) ps.Simulate(kStep);
  state.counters["particles"] = ps.particleCount();
}
BENCHMARK(BM_StepWithoutCollisions)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

void BM_BuildQuads(benchmark::State& state) {
  World world(EngineServices());
  ParticleSystem& ps = RainingSystem(Count(state));
  auto& renderer = ps.gameObject().AddComponent<ParticleSystemRenderer>();
  renderer.SetRenderMode(static_cast<ParticleRenderMode>(state.range(1)));
  RenderView view;
  view.cameraPosition = {0, 3, -12};
  view.cameraForward = Normalize(Vec3(0, -0.2f, 1));
  RenderPiece piece;
  for (auto _ : state) {
    benchmark::DoNotOptimize(renderer.GetRenderPiece(view, piece));
  }
  state.counters["vertices"] = static_cast<double>(piece.mesh->vertexCount());
}
// Second argument: 0 additive (no sorting), 1 alpha (sorted far to near).
BENCHMARK(BM_BuildQuads)->ArgsProduct({{1, 4, 16}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cw
