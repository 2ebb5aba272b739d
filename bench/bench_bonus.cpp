// The bonus games' mesh work, one frame at a time.
//   BM_MeltContactFrame  a frame of the torch on the melting candle (2,303 vertices, 5 shapes):
//                        every vertex steps through its shapes (the whole candle melts, the
//                        touched part faster), normals and bounds, the collider's tree refit.
//                        The candle melts a little per frame and is rebuilt when done.
//   BM_SmoothFrame       a frame of the heat tool on the rough candle (4,030 vertices): the grid
//                        of the vertices' paths hands over only those near the tool; arg 0 with
//                        the tool against the side, arg 1 with it out of reach.
//   BM_SmoothFullScan    the same frame scanning every vertex, for comparison.
//   BM_SmoothMeshWrite   writing the smoothed positions into the mesh with its normals (done
//                        only on frames that moved a vertex).

#include <benchmark/benchmark.h>

#include <cmath>

#include "bonus/melting/melting_candle.h"
#include "bonus/smoothing/rv_smoothing_game_manager.h"
#include "content/bonus/melting_scene.h"
#include "content/bonus/smoothing_scene.h"
#include "platform/core/world.h"
#include "platform/engine/engine_services.h"
#include "platform/mesh/mesh.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace cw {
namespace {

MeltingCandle& MakeMeltingCandle() {
  auto keys = content::MeltingCandleKeyframes();
  GameObject& go = GameObject::Create("Candle");
  go.AddComponent<MeshFilter>().SetSharedMesh(keys.front()->Clone());
  go.AddComponent<MeshRenderer>().SetSharedMaterial(Material::Create("Standard"));
  auto& collider = go.AddComponent<MeshCollider>();
  auto& candle = go.AddComponent<MeltingCandle>();
  for (auto& k : keys) candle.meshFilters.push_back(k);
  candle.meshCollider = Ref<MeshCollider>(collider);
  candle.meltingSpeed = 0.05f;
  return candle;
}

void BM_MeltContactFrame(benchmark::State& state) {
  World world(EngineServices());
  MeltingCandle* candle = &MakeMeltingCandle();
  world.Step();
  for (auto _ : state) {
    candle->MeltPosition(Vec3(0.45f, 1.6f, 0.0f), 0.35f);
    if (candle->hasMelted()) {
      state.PauseTiming();
      Destroy(&candle->gameObject());
      candle = &MakeMeltingCandle();
      world.Step();
      state.ResumeTiming();
    }
  }
  state.counters["vertices"] = static_cast<double>(candle->meltingVertices().size());
}
BENCHMARK(BM_MeltContactFrame)->Unit(benchmark::kMicrosecond);

RV_SmoothingGameManager& MakeSmoothing() {
  GameObject& candle = GameObject::Create("Candle");
  candle.AddComponent<MeshFilter>();
  GameObject& go = GameObject::Create("Game");
  auto& game = go.AddComponent<RV_SmoothingGameManager>();
  game.baseMesh = content::RoughCandleMesh();
  game.targetMesh = content::SmoothCandleMesh();
  game.meshTransform = Ref<GameObject>(candle);
  game.meltingLerpValue = 0.01f;  // the surface creeps: nothing settles during the run
  game.InitializeValues();
  return game;
}

void BM_SmoothFrame(benchmark::State& state) {
  World world(EngineServices());
  RV_SmoothingGameManager& game = MakeSmoothing();
  const Vec3 tool = state.range(0) == 0 ? Vec3(0.58f, 1.2f, 0.0f) : Vec3(2.0f, 1.2f, 0.0f);
  float angle = 0.0f;
  for (auto _ : state) {
    // The candle turns under the tool: the tool's point in the mesh's space goes round.
    angle += 0.21f;
    const Vec3 local(tool.x * std::cos(angle), tool.y, tool.x * std::sin(angle));
    const auto reach = game.SmoothAround(local, 1.0f / 30.0f);
    benchmark::DoNotOptimize(reach);
  }
  state.counters["vertices"] = game.vertexCount();
}
BENCHMARK(BM_SmoothFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SmoothFullScan(benchmark::State& state) {
  World world(EngineServices());
  RV_SmoothingGameManager& game = MakeSmoothing();
  float angle = 0.0f;
  for (auto _ : state) {
    angle += 0.21f;
    const Vec3 p(0.58f * std::cos(angle), 1.2f, 0.58f * std::sin(angle));
    int done = 0;
    const float r2 = game.meltDistance * game.meltDistance;
    for (std::size_t i = 0; i < game.currentVertices.size(); ++i) {
      Vec3& v = game.currentVertices[i];
      const Vec3 d = v - p;
      if (glm::dot(d, d) < r2) v += (game.targetVertices[i] - v) * 0.0003f;
      const Vec3 t = v - game.targetVertices[i];
      done += glm::dot(t, t) < 0.0025f ? 1 : 0;
    }
    benchmark::DoNotOptimize(done);
  }
  state.counters["vertices"] = game.vertexCount();
}
BENCHMARK(BM_SmoothFullScan)->Unit(benchmark::kMicrosecond);

void BM_SmoothMeshWrite(benchmark::State& state) {
  World world(EngineServices());
  RV_SmoothingGameManager& game = MakeSmoothing();
  for (auto _ : state) {
    game.SmoothAround(Vec3(0.58f, 1.2f, 0.0f), 1.0f / 30.0f);
    game.UpdateMesh();
  }
  state.counters["vertices"] = game.vertexCount();
}
BENCHMARK(BM_SmoothMeshWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cw
