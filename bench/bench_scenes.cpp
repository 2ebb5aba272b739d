// Milliseconds per frame of each development scene at each quality level, drawn for real at
// the game's window size (540 x 960) on Mesa's software rasteriser (SDL_VIDEODRIVER=offscreen
// unless set; LP_NUM_THREADS as set, 2 when unset). Each frame is the whole engine frame plus
// glFinish, so the time is what the GPU needed too. Names: BM_Scene/<scene>/<quality>, and
// BM_SceneAA/RenderCheck/medium/<none|fxaa|msaa4> for the cost of each kind of antialiasing.
//
//   LP_NUM_THREADS=2 ./build/release/bench/bench_scenes
//   LP_NUM_THREADS=0 ./build/release/bench/bench_scenes --benchmark_filter=/low

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "content/content.h"
#include "platform/core/input.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/gl/gl_backend.h"
#include "platform/headless/null_audio.h"
#include "platform/render/render_quality.h"
#include "platform/render/render_system.h"
#include "platform/sdl/sdl_window.h"

namespace cw {
namespace {

// `aa`: -1 the level's own antialiasing, 0 none, 1 the edge filter, 4 four samples.
void BM_Scene(benchmark::State& state, std::string scene, QualityLevel level, int aa) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("LP_NUM_THREADS", "2", 0);
  InputInjector::Reset();
  WindowOptions options;
  options.width = 540;
  options.height = 960;
  options.visible = false;
  std::string error;
  std::unique_ptr<SdlWindow> window = SdlWindow::Create(options, &error);
  std::unique_ptr<GlBackend> backend = window ? GlBackend::Create(&error) : nullptr;
  if (!backend) {
    state.SkipWithError(error.c_str());
    return;
  }
  NullAudioBackend::Install();
  RenderQuality::SetLevel(level);
  if (aa >= 0) {
    RenderFeatures features = RenderQuality::features();
    features.fxaa = aa == 1;
    features.msaaSamples = aa > 1 ? aa : 0;
    RenderQuality::SetFeatures(features);
  }
  {
    World world;
    world.GetService<RenderSystem>().SetBackend(std::move(backend));
    SceneManager::LoadScene(scene);
    for (int i = 0; i < 20; ++i) world.Step();  // loading, first uploads and compiles
    glFinish();
    for (auto _ : state) {
      world.Step();
      glFinish();
    }
  }
  state.counters["ms_per_frame"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 1e-3,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  RenderQuality::SetLevel(QualityLevel::Medium);
}

const bool kRegistered = [] {
  content::RegisterAll();
  for (const char* scene : {"Gallery", "Physics", "RenderCheck", "Workbench"}) {
    for (QualityLevel level : {QualityLevel::Low, QualityLevel::Medium, QualityLevel::High}) {
      const std::string name = std::string("BM_Scene/") + scene + "/" + RenderQuality::Name(level);
      benchmark::RegisterBenchmark(name.c_str(), BM_Scene, std::string(scene), level, -1)
          ->Unit(benchmark::kMillisecond)
          ->MinTime(1.0);
    }
  }
  // Antialiasing alone: the medium level with none, the edge filter, or four samples.
  for (const auto& [label, aa] :
       {std::pair{"none", 0}, std::pair{"fxaa", 1}, std::pair{"msaa4", 4}}) {
    const std::string name = std::string("BM_SceneAA/RenderCheck/medium/") + label;
    benchmark::RegisterBenchmark(name.c_str(), BM_Scene, std::string("RenderCheck"),
                                 QualityLevel::Medium, aa)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(1.0);
  }
  return true;
}();

}  // namespace
}  // namespace cw
