// Wax painting costs.
// - One frame of painting on a 2,500-vertex cavity mesh: 100 brush hits at points on the
//   surface (a wax stream raining into the mold), then the frame's single version bump.
//   Budget: well under 1 ms per frame.
// - The same hits with a brush four times as wide (a splash), to show how the cost follows the
//   number of vertices reached rather than the mesh size.
// - Rebuilding the vertex grid after the mesh's positions changed (paid once per edit).

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/engine_services.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/fx/paint.h"
#include "platform/base/random.h"
#include "platform/render/renderer.h"
#include "platform/core/world.h"

namespace cw {
namespace {

constexpr int kHitsPerFrame = 100;

// A bowl-like cavity: a UV sphere of 50 x 50 = 2,500 vertices, squashed and placed off-centre.
PaintableSurface& Cavity() {
  GameObject& go = GameObject::Create("cavity");
  go.transform().SetPosition({0.5f, 1.0f, -0.25f});
  go.transform().SetEulerAngles({10, 30, 0});
  go.transform().SetLocalScale({1.2f, 0.8f, 1.2f});
  go.AddComponent<MeshFilter>().SetSharedMesh(meshes::Sphere(0.5f, 49, 49));
  go.AddComponent<MeshRenderer>();
  return go.AddComponent<PaintableSurface>();
}

// Hit points on the surface (world positions of random vertices, a little off them).
std::vector<Vec3> HitPoints(PaintableSurface& surface, int count) {
  const auto mesh = surface.paintedMesh();
  Random random(42);
  std::vector<Vec3> points;
  points.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const auto v = static_cast<std::size_t>(random.NextUInt() % mesh->vertexCount());
    const Vec3 jitter(random.NextRange(-0.01f, 0.01f), random.NextRange(-0.01f, 0.01f),
                      random.NextRange(-0.01f, 0.01f));
    points.push_back(surface.transform().TransformPoint(mesh->vertices()[v] + jitter));
  }
  return points;
}

void PaintFrames(benchmark::State& state, float radius) {
  World world(EngineServices());
  PaintableSurface& surface = Cavity();
  const std::vector<Vec3> points = HitPoints(surface, kHitsPerFrame * 16);
  const Color colors[2] = {Color(0.9f, 0.3f, 0.2f), Color(0.2f, 0.5f, 0.9f)};
  std::size_t next = 0;
  int frame = 0;
  for (auto _ : state) {
    const Color color = colors[frame++ & 1];
    for (int i = 0; i < kHitsPerFrame; ++i) {
      surface.PaintAt(points[next], radius, color, 0.5f);
      next = (next + 1) % points.size();
    }
    surface.Flush();
  }
  state.counters["vertices"] = static_cast<double>(surface.paintedMesh()->vertexCount());
  state.counters["hits/s"] = benchmark::Counter(static_cast<double>(kHitsPerFrame),
                                                benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Paint100HitsPerFrame(benchmark::State& state) {
  PaintFrames(state, 0.05f);
}
BENCHMARK(BM_Paint100HitsPerFrame)->Unit(benchmark::kMicrosecond);

void BM_Paint100WideHitsPerFrame(benchmark::State& state) {
  PaintFrames(state, 0.2f);
}
BENCHMARK(BM_Paint100WideHitsPerFrame)->Unit(benchmark::kMicrosecond);

void BM_PaintGridRebuild(benchmark::State& state) {
  World world(EngineServices());
  PaintableSurface& surface = Cavity();
  const auto mesh = surface.paintedMesh();
  const Vec3 hit = surface.transform().TransformPoint(mesh->vertices()[1200]);
  for (auto _ : state) {
    mesh->MarkModified();  // as after a position edit: the next hit rebuilds the grid
    surface.PaintAt(hit, 0.05f, Color::red());
    surface.Flush();
  }
}
BENCHMARK(BM_PaintGridRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cw
