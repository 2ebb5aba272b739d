// CPU mesh costs.
// - Blend-shape morph of a 10,000-vertex mesh (the wax/candle morphs run every frame while a
//   weight animates): budget well under 1 ms per morph.
// - Smooth normals of a deformed 10,000-vertex grid (sand and wax pools after a deformation).
// - Extruding a bevelled heart (a load-time cost, once per mold shape).

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/mesh/mesh.h"
#include "platform/mesh/mesh_builders.h"

namespace cw {
namespace {

// A 100 x 100 vertex grid with `shapes` blend shapes touching every vertex.
std::shared_ptr<Mesh> MorphableGrid(int shapes) {
  auto mesh = meshes::PlaneGrid(1.0f, 1.0f, 99, 99);
  const std::size_t count = mesh->vertexCount();
  for (int s = 0; s < shapes; ++s) {
    std::vector<Vec3> dv(count), dn(count);
    for (std::size_t i = 0; i < count; ++i) {
      const float phase = static_cast<float>(i) * 0.01f + static_cast<float>(s);
      dv[i] = Vec3(0.0f, 0.1f * std::sin(phase), 0.0f);
      dn[i] = Vec3(0.2f * std::cos(phase), 0.0f, 0.0f);
    }
    mesh->AddBlendShapeFrame("shape" + std::to_string(s), std::move(dv), std::move(dn));
  }
  return mesh;
}

void BM_BlendShapeMorph10k(benchmark::State& state) {
  const int shapes = static_cast<int>(state.range(0));
  auto base = MorphableGrid(shapes);
  Mesh out;
  std::vector<float> weights(static_cast<std::size_t>(shapes), 0.0f);
  float t = 0.0f;
  ApplyBlendShapes(*base, weights, out);  // first call copies the whole base
  for (auto _ : state) {
    t += 1.0f;
    for (std::size_t s = 0; s < weights.size(); ++s) {
      weights[s] = 50.0f + 50.0f * std::sin(t * 0.1f + static_cast<float>(s));
    }
    ApplyBlendShapes(*base, weights, out);
    benchmark::DoNotOptimize(out.vertices().data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(base->vertexCount()));
}
BENCHMARK(BM_BlendShapeMorph10k)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

void BM_RecalculateNormals10k(benchmark::State& state) {
  auto grid = meshes::PlaneGrid(1.0f, 1.0f, 99, 99);
  auto v = grid->mutableVertices();
  for (std::size_t i = 0; i < v.size(); ++i) v[i].y = 0.05f * std::sin(static_cast<float>(i));
  for (auto _ : state) {
    grid->RecalculateNormals();
    benchmark::DoNotOptimize(grid->normals().data());
  }
}
BENCHMARK(BM_RecalculateNormals10k)->Unit(benchmark::kMicrosecond);

void BM_ExtrudeBevelledHeart(benchmark::State& state) {
  const Silhouette heart = Silhouette::Heart(2.0f);
  for (auto _ : state) {
    auto mesh = meshes::Extrude(heart, 0.5f, 0.1f, 3, static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(mesh->vertices().data());
  }
}
BENCHMARK(BM_ExtrudeBevelledHeart)->Arg(64)->Arg(128)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cw
