// Milliseconds per frame of each development scene at each quality level, drawn for real at
// the game's window size (540 x 960) on Mesa's software rasteriser (SDL_VIDEODRIVER=offscreen
// unless set; LP_NUM_THREADS as set, 2 when unset). Each frame is the whole engine frame plus
// glFinish, so the time is what the GPU needed too. Names: BM_Scene/<scene>/<quality>, and
// BM_SceneFeature/<scene>/medium/<change> for the medium level with one feature changed
// (no_fxaa: without the edge filter, msaa2 / msaa4: multisampling instead of it, no_shadows,
// no_bloom, per_pixel: dense meshes lit per pixel too, shadow_taps1 / shadow_map1024: one shadow
// tap or a 1024-texel map, no_scene_buffer: drawn straight to the screen, without glow).
// "WaxMoldSand" is the WaxMold scene played by its automatic player up to the poured sand (the
// 9,025-vertex grid), measured over 60 frames.
//
//   LP_NUM_THREADS=2 ./build/release/bench/bench_scenes
//   LP_NUM_THREADS=0 ./build/release/bench/bench_scenes --benchmark_filter=/low

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "content/content.h"
#include "drawn_window.h"
#include "platform/core/input.h"
#include "platform/core/scene.h"
#include "platform/core/screen.h"
#include "platform/core/world.h"
#include "platform/engine/engine_services.h"
#include "platform/gl/gl_backend.h"
#include "platform/headless/null_audio.h"
#include "platform/render/render_quality.h"
#include "platform/render/render_system.h"
#include "platform/sdl/sdl_window.h"

namespace cw {
namespace {

using Change = void (*)(RenderFeatures&);

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct SceneCase {
  const char* label;
  const char* scene;
  int warmup;     // frames before measuring (loading, first uploads and compiles)
  bool autoplay;  // the wax-mold level's automatic player
};

void BM_Scene(benchmark::State& state, SceneCase scene, QualityLevel level, Change change) {
  bench::DrawnWindow drawn = bench::OpenDrawnWindow();
  if (!drawn.backend) {
    state.SkipWithError(drawn.error.c_str());
    return;
  }
  std::unique_ptr<GlBackend>& backend = drawn.backend;
  RenderQuality::SetLevel(level);
  if (change != nullptr) {
    RenderFeatures features = RenderQuality::features();
    change(features);
    RenderQuality::SetFeatures(features);
  }
  if (scene.autoplay) setenv("CW_WAXMOLD_AUTOPLAY", "1", 1);
  {
    World world(EngineServices());
    world.GetService<RenderSystem>().SetBackend(std::move(backend));
    SceneManager::LoadScene(scene.scene);
    for (int i = 0; i < scene.warmup; ++i) world.Step();
    glFinish();
    const double cpuStart = ProcessCpuSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    for (auto _ : state) {
      world.Step();
      glFinish();
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double frames =
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["ms_per_frame"] = wall * 1e3 / frames;
    // Every thread of the process (the driver's too): steadier than the wall clock on a busy
    // machine, and with LP_NUM_THREADS=0 the whole cost of a frame.
    state.counters["cpu_ms_per_frame"] = (ProcessCpuSeconds() - cpuStart) * 1e3 / frames;
  }
  unsetenv("CW_WAXMOLD_AUTOPLAY");
  RenderQuality::SetLevel(QualityLevel::Medium);
}

// One feature of the medium level changed at a time.
const std::pair<const char*, Change> kVariants[] = {
    {"no_fxaa", [](RenderFeatures& f) { f.fxaa = false, f.msaaSamples = 0; }},
    {"msaa2", [](RenderFeatures& f) { f.fxaa = false, f.msaaSamples = 2; }},
    {"msaa4", [](RenderFeatures& f) { f.fxaa = false, f.msaaSamples = 4; }},
    {"no_shadows", [](RenderFeatures& f) { f.shadows = false; }},
    {"no_bloom", [](RenderFeatures& f) { f.bloom = false; }},
    {"per_pixel", [](RenderFeatures& f) { f.vertexLightingFrom = 0; }},
    {"shadow_taps1", [](RenderFeatures& f) { f.shadowTaps = 1; }},
    {"shadow_map1024", [](RenderFeatures& f) { f.shadowMapSize = 1024; }},
    {"no_scene_buffer", [](RenderFeatures& f) { f.sceneBuffer = false, f.bloom = false; }},
};

const SceneCase kScenes[] = {
    {"Gallery", "Gallery", 20, false},
    {"Physics", "Physics", 20, false},
    {"RenderCheck", "RenderCheck", 20, false},
    {"Workbench", "Workbench", 20, false},
    {"WaxMold", "WaxMold", 20, false},
    {"WaxMoldSand", "WaxMold", 240, true},
    {"Hud", "Hud", 20, false},
    {"Shop", "Shop", 20, false},
};

const bool kRegistered = [] {
  content::RegisterAll();
  for (const SceneCase& scene : kScenes) {
    for (QualityLevel level : {QualityLevel::Low, QualityLevel::Medium, QualityLevel::High}) {
      const std::string name =
          std::string("BM_Scene/") + scene.label + "/" + RenderQuality::Name(level);
      auto* b = benchmark::RegisterBenchmark(name.c_str(), BM_Scene, scene, level, nullptr)
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime();
      if (scene.autoplay) b->Iterations(60);
    }
    for (const auto& [label, change] : kVariants) {
      const std::string name = std::string("BM_SceneFeature/") + scene.label + "/medium/" + label;
      auto* b =
          benchmark::RegisterBenchmark(name.c_str(), BM_Scene, scene, QualityLevel::Medium, change)
              ->Unit(benchmark::kMillisecond)
              ->UseRealTime();
      if (scene.autoplay) b->Iterations(60);
    }
  }
  return true;
}();

}  // namespace
}  // namespace cw
