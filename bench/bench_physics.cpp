// Physics costs, each at ¼×, 1×, 4× and 16× the game's size.
// - Ray against a 26,000-triangle mesh (360 rays a frame): budget under 5 µs per ray, 2 ms for
//   the frame's 360 (see per_ray).
// - Mesh collider refresh of a 2,500-vertex mesh deformed every frame: budget under 0.3 ms.
//   The rebuild variant shows why a refresh refits the tree instead.
// - Trigger pass over 200 trigger colliders, a third of them moving each frame: budget under
//   0.2 ms.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/engine/engine_services.h"
#include "platform/mesh/mesh.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/physics/physics.h"

namespace cw {
namespace {

constexpr int kRaysPerFrame = 360;

// Scale 1 is the game's size; the argument is the scale times 4 (1, 4, 16, 64).
float Scale(const benchmark::State& state) {
  return static_cast<float>(state.range(0)) / 4.0f;
}

void BM_RayVsMesh(benchmark::State& state) {
  World world(EngineServices());
  // A sphere of 2 * k * k triangles; k = 114 gives 25,992.
  const int k = static_cast<int>(std::lround(114.0 * std::sqrt(Scale(state))));
  GameObject& go = GameObject::Create("wax");
  go.transform().SetEulerAngles({10, 20, 0});
  go.transform().SetLocalScale(Vec3(1.5f));
  MeshCollider& collider = go.AddComponent<MeshCollider>();
  collider.SetMesh(meshes::Sphere(1.0f, k, k));
  // A fan of rays from a ring around the mesh, aimed near its centre (half hit, half miss).
  std::vector<Ray> rays;
  for (int i = 0; i < kRaysPerFrame; ++i) {
    const float a = static_cast<float>(i) * kDeg2Rad;
    const Vec3 from(4.0f * std::cos(a), 1.0f + std::sin(3.0f * a), 4.0f * std::sin(a));
    const Vec3 to(0.0f, 0.4f * std::cos(5.0f * a) - 0.2f, 1.6f * std::sin(7.0f * a));
    rays.emplace_back(from, to - from);
  }
  int hits = 0;
  for (auto _ : state) {
    for (const Ray& ray : rays) {
      RaycastHit hit;
      hits += Physics::Raycast(ray, hit) ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
  }
  state.counters["triangles"] = static_cast<double>(collider.triangleCount());
  state.counters["hit_share"] =
      static_cast<double>(hits) / (static_cast<double>(state.iterations()) * kRaysPerFrame);
  // Seconds per ray (printed with an SI prefix: "500n" is 500 ns).
  state.counters["per_ray"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kRaysPerFrame,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RayVsMesh)->Arg(1)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

// A grid of about 2,500 * scale vertices and two poses to swap between every frame.
struct Deforming {
  std::shared_ptr<Mesh> mesh;
  std::vector<Vec3> poses[2];
};

Deforming MakeDeforming(float scale) {
  const int side = static_cast<int>(std::lround(50.0 * std::sqrt(scale))) - 1;
  Deforming d;
  d.mesh = meshes::PlaneGrid(2.0f, 2.0f, side, side);
  for (int p = 0; p < 2; ++p) {
    d.poses[p] = d.mesh->GetVertices();
    for (Vec3& v : d.poses[p]) v.y = 0.2f * std::sin(3.0f * v.x + static_cast<float>(p)) * v.z;
  }
  return d;
}

template <bool kRebuild>
void MeshRefresh(benchmark::State& state) {
  World world(EngineServices());
  Deforming d = MakeDeforming(Scale(state));
  MeshCollider& collider = GameObject::Create("pool").AddComponent<MeshCollider>();
  collider.SetMesh(d.mesh);
  int frame = 0;
  for (auto _ : state) {
    // The game's deformation writes the positions, then hands the mesh back to the collider.
    const auto& pose = d.poses[frame++ & 1];
    std::copy(pose.begin(), pose.end(), d.mesh->mutableVertices().begin());
    d.mesh->MarkModified();
    if (kRebuild) {
      collider.Rebuild();
    } else {
      collider.SetMesh(d.mesh);
    }
    benchmark::DoNotOptimize(collider.localBounds());
  }
  state.counters["vertices"] = static_cast<double>(d.mesh->vertexCount());
}
void BM_MeshColliderRefresh(benchmark::State& state) {
  MeshRefresh<false>(state);
}
void BM_MeshColliderRebuild(benchmark::State& state) {
  MeshRefresh<true>(state);
}
BENCHMARK(BM_MeshColliderRefresh)->Arg(1)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MeshColliderRebuild)->Arg(1)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

class CountingListener : public Component, public TriggerListener {
  CW_COMPONENT(CountingListener)
 public:
  int calls = 0;
  void OnTriggerEnter(Collider&) override { ++calls; }
  void OnTriggerStay(Collider&) override { ++calls; }
  void OnTriggerExit(Collider&) override { ++calls; }
};

void BM_TriggerPass(benchmark::State& state) {
  World world(EngineServices());
  PhysicsWorld& physics = world.GetService<PhysicsWorld>();
  const int count = static_cast<int>(200.0f * Scale(state));
  // Trigger zones on a jittered grid with moving kinematic bodies among them, at a density
  // that keeps a few overlaps per collider whatever the count.
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
  std::vector<Transform*> movers;
  std::vector<CountingListener*> listeners;
  for (int i = 0; i < count; ++i) {
    GameObject& go = GameObject::Create("trigger");
    const float x = static_cast<float>(i % side);
    const float z = static_cast<float>(i / side);
    go.transform().SetPosition({x + 0.3f * std::sin(static_cast<float>(i)), 0.0f, z});
    Collider* c = nullptr;
    if (i % 2 == 0) {
      auto& s = go.AddComponent<SphereCollider>();
      s.radius = 0.6f;
      c = &s;
    } else {
      auto& b = go.AddComponent<BoxCollider>();
      b.size = Vec3(1.1f);
      c = &b;
    }
    c->isTrigger = true;
    if (i % 3 == 0) {
      go.AddComponent<Rigidbody>().isKinematic = true;
      movers.push_back(&go.transform());
    }
    listeners.push_back(&go.AddComponent<CountingListener>());
  }
  float t = 0.0f;
  for (auto _ : state) {
    t += 1.0f / 30.0f;
    for (std::size_t i = 0; i < movers.size(); ++i) {
      Vec3 p = movers[i]->position();
      p.y = 0.8f * std::sin(t * 3.0f + static_cast<float>(i));
      movers[i]->SetPosition(p);
    }
    physics.StepTriggers();
  }
  long calls = 0;
  for (CountingListener* l : listeners) calls += l->calls;
  state.counters["colliders"] = count;
  state.counters["pairs"] = static_cast<double>(physics.triggerPairCount());
  state.counters["calls_per_frame"] =
      static_cast<double>(calls) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TriggerPass)->Arg(1)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cw
