// The wax-mold level's hot paths.
//   BM_Deform          one wax hit on a cavity of N vertices, every vertex in reach (the worst
//                      case); target under 1 ms at 2,500 vertices and linear growth (reported
//                      from 1/4x to 16x).
//   BM_FinishBurst     a frame while 1,250 vertices tween home after the finish button; target
//                      under 2 ms, with the mesh uploaded (its version moved) once per frame.
//   BM_StreamStep      a frame of the wax stream with 300 live particles colliding with the
//                      cavity; target under 1 ms.
//   BM_SandImprint     the imprint morph of two 9,000-vertex sand meshes, once per frame.
//   BM_LevelFrame      whole frames of the WaxMold scene played by the automatic player,
//                      headless; p50 and p99 in the counters.
//   BM_LevelFrameDrawn the same level drawn for real at 540 x 960 (SDL_VIDEODRIVER=offscreen
//                      unless set, Mesa's software rasteriser, LP_NUM_THREADS 2 unless set),
//                      each frame timed to glFinish; p50 and p99, per quality level.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "drawn_window.h"
#include "content/content.h"
#include "platform/audio/audio.h"
#include "platform/core/input.h"
#include "platform/core/scene.h"
#include "platform/core/screen.h"
#include "platform/core/world.h"
#include "platform/engine/engine_services.h"
#include "platform/fx/effects.h"
#include "platform/fx/paint.h"
#include "platform/gl/gl_backend.h"
#include "platform/headless/null_audio.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/render_quality.h"
#include "platform/render/render_system.h"
#include "platform/render/renderer.h"
#include "platform/sdl/sdl_window.h"
#include "services/audio/audio_manager.h"
#include "waxmold/mesh_deformer_to_object.h"

namespace cw {
namespace {

// A 1.5-tall relief of about `vertices` vertices: a grid whose heights form a dome.
std::shared_ptr<Mesh> Relief(int vertices) {
  const int side = std::max(2, static_cast<int>(std::sqrt(static_cast<double>(vertices))) - 1);
  auto mesh = meshes::PlaneGrid(3.0f, 3.0f, side, side);
  std::vector<Vec3> v = mesh->GetVertices();
  for (Vec3& p : v) p.y = 1.5f * std::max(0.0f, 1.0f - (p.x * p.x + p.z * p.z) / 4.5f) + 0.6f;
  mesh->SetVertices(v);
  mesh->RecalculateNormals();
  return mesh;
}

MeshDeformerToObject& MakeCavity(int vertices, float reach) {
  GameObject& go = GameObject::Create("Cavity");
  go.AddComponent<MeshFilter>().SetSharedMesh(Relief(vertices));
  go.AddComponent<MeshRenderer>().SetSharedMaterial(Material::Create("Standard"));
  go.AddComponent<MeshCollider>();
  go.AddComponent<PaintableSurface>();
  auto& d = go.AddComponent<MeshDeformerToObject>();
  d.radius = reach;
  d.strength = 0.01f;             // vertices creep: nothing finishes during the run
  d.AutoCompleteDistance = 0.0f;  // so every call visits every vertex
  return d;
}

void BM_Deform(benchmark::State& state) {
  World world(EngineServices());
  MeshDeformerToObject& cavity = MakeCavity(static_cast<int>(state.range(0)), 100.0f);
  world.Step();
  for (auto _ : state) cavity.Deform(Vec3(0.1f, 0.0f, 0.1f));
  state.SetComplexityN(static_cast<benchmark::IterationCount>(cavity.vertexCount()));
  state.counters["vertices"] = static_cast<double>(cavity.vertexCount());
}
BENCHMARK(BM_Deform)
    ->Arg(625)->Arg(1250)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Arg(40000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

void BM_FinishBurst(benchmark::State& state) {
  World world(EngineServices());
  double frames = 0.0, uploads = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    MeshDeformerToObject& cavity = MakeCavity(1250, 100.0f);
    world.Step();
    cavity.Autocomplete();  // one tween per vertex
    state.ResumeTiming();
    for (int f = 0; f < 8; ++f) {  // the tweens run 0.3 s: 9 frames at 30 fps
      const std::uint64_t before = cavity.mesh()->version();
      world.Step();
      uploads += cavity.mesh()->version() > before ? 1.0 : 0.0;
      frames += 1.0;
    }
    state.PauseTiming();
    Destroy(&cavity.gameObject());
    world.Step();
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
  state.counters["frames_with_upload"] = uploads;
  state.counters["ms_per_frame"] = benchmark::Counter(frames, benchmark::Counter::kIsRate |
                                                                  benchmark::Counter::kInvert);
}
BENCHMARK(BM_FinishBurst)->Unit(benchmark::kMillisecond);

void BM_StreamStep(benchmark::State& state) {
  World world(EngineServices());
  MeshDeformerToObject& cavity = MakeCavity(2500, 0.4f);
  cavity.strength = 2.0f;
  GameObject& stream = GameObject::Create("Stream");
  stream.transform().SetPosition({0.0f, 2.4f, 0.0f});
  stream.transform().SetEulerAngles({180.0f, 0.0f, 0.0f});
  auto& ps = stream.AddComponent<ParticleSystem>();
  ps.main.startLifetime = 8.0f;
  ps.main.startSpeed = 0.35f;
  ps.main.gravityModifier = 0.0f;  // slow drops: about 300 live, a steady rain of hits
  ps.main.simulationSpace = ParticleSimulationSpace::World;
  ps.main.maxParticles = 300;
  ps.emission.rateOverTime = 60.0f;
  ps.shape.angle = 20.0f;
  ps.collision.enabled = true;
  world.Run(240);
  const int fill = cavity.NumberOfVerticesThatFinish();
  std::size_t hits = 0;
  for (auto _ : state) {
    world.Step();
    hits += ps.collisionEvents().size();
  }
  state.counters["particles"] = ps.particleCount();
  state.counters["hits_per_step"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
  (void)fill;
}
BENCHMARK(BM_StreamStep)->Unit(benchmark::kMicrosecond);

void BM_SandImprint(benchmark::State& state) {
  auto base = meshes::PlaneGrid(9.0f, 9.0f, 94, 94);
  std::vector<Vec3> delta(base->vertexCount(), Vec3(0.0f, -1.0f, 0.0f));
  base->AddBlendShapeFrame("Imprint", delta, std::vector<Vec3>(base->vertexCount(), Vec3(0.0f)));
  auto a = Mesh::Create("A"), b = Mesh::Create("B");
  float w = 0.0f;
  for (auto _ : state) {
    w = std::fmod(w + 1.0f, 100.0f);
    const float weights[] = {w};
    ApplyBlendShapes(*base, weights, *a);
    ApplyBlendShapes(*base, weights, *b);
  }
  state.counters["vertices_each"] = static_cast<double>(base->vertexCount());
}
BENCHMARK(BM_SandImprint)->Unit(benchmark::kMicrosecond);

void BM_LevelFrame(benchmark::State& state) {
  ::setenv("CW_WAXMOLD_AUTOPLAY", "1", 1);
  NullAudioBackend::Install();
  Screen::SetSize(540, 960);
  content::RegisterAll();
  std::vector<double> ms;
  for (auto _ : state) {
    World world(EngineServices());
    SceneManager::LoadScene("WaxMold");
    for (int f = 0; f < 1400; ++f) {
      const auto t0 = std::chrono::steady_clock::now();
      world.Step();
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
  }
  std::sort(ms.begin(), ms.end());
  state.counters["p50_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
  state.counters["max_ms"] = ms.back();
  qel::audio::Manager::DestroyInstance();
  Audio::SetBackend(nullptr);
}
BENCHMARK(BM_LevelFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LevelFrameDrawn(benchmark::State& state) {
  ::setenv("CW_WAXMOLD_AUTOPLAY", "1", 1);
  bench::DrawnWindow drawn = bench::OpenDrawnWindow();
  if (!drawn.backend) {
    state.SkipWithError(drawn.error.c_str());
    return;
  }
  std::unique_ptr<GlBackend>& backend = drawn.backend;
  const auto level = static_cast<QualityLevel>(state.range(0));
  RenderQuality::SetLevel(level);
  content::RegisterAll();
  std::vector<double> ms;
  for (auto _ : state) {
    World world(EngineServices());
    world.GetService<RenderSystem>().SetBackend(std::move(backend));
    SceneManager::LoadScene("WaxMold");
    // The whole level: mold, press, pour, wicks, cooling, lighting and the lit candle.
    for (int f = 0; f < 1400; ++f) {
      const auto t0 = std::chrono::steady_clock::now();
      world.Step();
      glFinish();
      ms.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
  }
  std::sort(ms.begin(), ms.end());
  state.counters["p50_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
  state.counters["max_ms"] = ms.back();
  state.SetLabel(RenderQuality::Name(level));
  qel::audio::Manager::DestroyInstance();
  Audio::SetBackend(nullptr);
  RenderQuality::SetLevel(QualityLevel::Medium);
}
BENCHMARK(BM_LevelFrameDrawn)
    ->Arg(static_cast<int>(QualityLevel::Low))
    ->Arg(static_cast<int>(QualityLevel::Medium))
    ->Arg(static_cast<int>(QualityLevel::High))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cw
