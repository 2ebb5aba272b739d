// The candle-shaping lathe's hot paths, at the shipped blank sizes (101 slices x 128 segments,
// 13,545 vertices; x 256 segments, 26,985 vertices).
//   BM_CutFrame         one chisel contact frame: the rings under the blade found by binary
//                       search and cut, their vertices moved and the normals of those rows
//                       refreshed; O(k * M) for k rings of M vertices. Allocations per frame
//                       in the counters (target 0).
//   BM_CutFrameFullNormals  the same cut with the whole mesh's normals recalculated, the
//                       O(V + T) way, for comparison.
//   BM_SmoothFrame      one torch frame over the rings within reach.
//   BM_OutlineAnalytic  the 360-degree outline from the ring polygon.
//   BM_OutlineRayCast   the same outline by 360 ray casts against the blank's mesh collider.
//   BM_Match            the match of the carved blank against its target.
//   BM_CarvingFrame     whole headless frames of the shaping scene while the automatic player
//                       carves: p50 / p99 of the frame and heap allocations per frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "candles/shaping/blank_mesh.h"
#include "candles/shaping/center_distance_to_surface.h"
#include "candles/shaping/drell_game_manager.h"
#include "candles/shaping/drell_shaping_state.h"
#include "candles/shaping/lathe_rings.h"
#include "candles/shaping/shaping_auto_player.h"
#include "candles/shaping/shaping_scene.h"
#include "content/content.h"
#include "counting_allocator.h"
#include "platform/core/input.h"
#include "platform/core/scene.h"
#include "platform/core/screen.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/engine/engine_services.h"
#include "platform/headless/null_audio.h"
#include "platform/mesh/mesh.h"
#include "platform/physics/collider.h"
#include "services/audio/audio_manager.h"

namespace cw {
namespace {

const AnimationCurve kSpike = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, -1.0f);
const AnimationCurve kFlush = AnimationCurve::Constant(0.0f, 1.0f, 0.0f);

struct Lathe {
  BlankMesh blank;
  LatheRings rings;
};

Lathe MakeLathe(int segments) {
  Lathe l;
  l.blank = BuildBlank(CandleShapingShapeType::Star, segments, {6.0f, 1.0f, 101});
  l.rings.Build(*l.blank.mesh, 6.0f / 101.0f * 0.5f, 1.0f, l.blank.layout);
  return l;
}

// A flush blade 0.6 local units wide (ten rings) sweeping along the candle, a hair deeper every
// frame so that every ring under it is cut on every frame.
void CutFrames(benchmark::State& state, bool fullNormals) {
  Lathe l = MakeLathe(static_cast<int>(state.range(0)));
  float x = -2.8f;
  float depth = 0.98f;
  std::uint64_t cut = 0;
  std::uint64_t frames = 0;
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    x = x > 2.8f ? -2.8f : x + 0.02f;
    depth -= 1e-5f;
    if (depth < 0.3f) {
      state.PauseTiming();
      l = MakeLathe(static_cast<int>(state.range(0)));
      depth = 0.98f;
      state.ResumeTiming();
    }
    const std::uint64_t a0 = bench::Allocations();
    if (l.rings.Cut(x, 0.3f, depth, 0.3f, kFlush)) {
      cut += l.rings.editableRings().size();
      if (fullNormals) {
        std::span<Vec3> v = l.blank.mesh->mutableVertices();
        for (int i : l.rings.editableRings()) {
          l.rings.rings()[static_cast<std::size_t>(i)].ApplyRingRadius(v, l.rings.initialVertices(),
                                                                       false, 1.0f);
        }
        l.blank.mesh->RecalculateNormals();
      } else {
        l.rings.ApplyEdited(*l.blank.mesh, false);
      }
    }
    allocations += bench::Allocations() - a0;
    ++frames;
  }
  state.counters["vertices"] = static_cast<double>(l.blank.mesh->vertexCount());
  state.counters["rings_cut_per_frame"] = static_cast<double>(cut) / static_cast<double>(frames);
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(frames);
}

void BM_CutFrame(benchmark::State& state) {
  CutFrames(state, false);
}
void BM_CutFrameFullNormals(benchmark::State& state) {
  CutFrames(state, true);
}
BENCHMARK(BM_CutFrame)->Arg(128)->Arg(256)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CutFrameFullNormals)->Arg(128)->Arg(256)->Unit(benchmark::kMicrosecond);

void BM_SmoothFrame(benchmark::State& state) {
  Lathe l = MakeLathe(static_cast<int>(state.range(0)));
  // A ridged candle, so the torch always has high rings to melt.
  for (std::size_t i = 0; i < l.rings.rings().size(); i += 2) {
    l.rings.Cut(l.rings.rings()[i].centerPos.x, 0.01f, 0.6f, 0.0f, kFlush);
    l.rings.ApplyEdited(*l.blank.mesh, false);
  }
  float x = -2.6f;
  const std::uint64_t before = bench::Allocations();
  std::uint64_t frames = 0;
  for (auto _ : state) {
    x = x > 2.6f ? -2.6f : x + 0.01f;
    if (l.rings.Smooth(x, 0.35f, 0.0f, 0.1f, 5)) l.rings.ApplyEdited(*l.blank.mesh, true);
    ++frames;
  }
  state.counters["vertices"] = static_cast<double>(l.blank.mesh->vertexCount());
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_SmoothFrame)->Arg(128)->Arg(256)->Unit(benchmark::kMicrosecond);

void BM_OutlineAnalytic(benchmark::State& state) {
  Lathe l = MakeLathe(static_cast<int>(state.range(0)));
  LatheRings::Outline out{};
  for (auto _ : state) {
    l.rings.AnalyticOutline(*l.blank.mesh, 0.0f, 0.0f, out);
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_OutlineAnalytic)->Arg(128)->Arg(256)->Unit(benchmark::kMicrosecond);

void BM_OutlineRayCast(benchmark::State& state) {
  World world(EngineServices());
  Lathe l = MakeLathe(static_cast<int>(state.range(0)));
  GameObject& go = GameObject::Create("Blank");
  go.AddComponent<MeshCollider>().SetMesh(l.blank.mesh);
  auto& surface = go.AddComponent<CenterDistanceToSurface>();
  world.Step();
  LatheRings::Outline out{};
  for (auto _ : state) {
    surface.CastOutline(out);
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_OutlineRayCast)->Arg(128)->Arg(256)->Unit(benchmark::kMicrosecond);

void BM_Match(benchmark::State& state) {
  Lathe l = MakeLathe(static_cast<int>(state.range(0)));
  const auto target = BuildTarget(l.blank, [](float u) { return 0.6f + 0.2f * u; });
  for (auto _ : state) benchmark::DoNotOptimize(LatheRings::Match(*l.blank.mesh, *target));
}
BENCHMARK(BM_Match)->Arg(128)->Arg(256)->Unit(benchmark::kMicrosecond);

void BM_CarvingFrame(benchmark::State& state) {
  ::setenv("CW_SHAPING_AUTOPLAY", "1", 1);
  NullAudioBackend::Install();
  Screen::SetSize(540, 960);
  content::RegisterAll();
  std::vector<double> ms;
  std::uint64_t allocations = 0;
  std::uint64_t frames = 0;
  for (auto _ : state) {
    World world(EngineServices());
    InputInjector::Reset();
    SceneManager::LoadScene(std::string(kCandleShapingScene));
    // On to the carving, then a second of it settled in.
    for (int f = 0; f < 3000; ++f) {
      world.Step();
      DrellGameManager* m = DrellGameManager::Instance.get();
      auto* carving =
          m != nullptr ? dynamic_cast<Drell_ShapingState*>(m->CurrentBehaviour()) : nullptr;
      if (carving != nullptr && carving->ready()) break;
    }
    // Into the sweep along the candle.
    for (int f = 0; f < 150; ++f) world.Step();
    for (int f = 0; f < 300; ++f) {
      const std::uint64_t a0 = bench::Allocations();
      const auto t0 = std::chrono::steady_clock::now();
      world.Step();
      ms.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
      allocations += bench::Allocations() - a0;
      ++frames;
    }
  }
  std::sort(ms.begin(), ms.end());
  state.counters["p50_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(frames);
  qel::audio::Manager::DestroyInstance();
}
BENCHMARK(BM_CarvingFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cw
