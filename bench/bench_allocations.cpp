// Heap allocations per frame of each development scene in steady play (after 60 frames), run
// headless (null renderer) and drawn (OpenGL, 540 x 960, SDL_VIDEODRIVER=offscreen unless
// set). The counter "allocs_per_frame" is what to read; the engine's own frame should add 0.
// With CW_ALLOC_SITES=1 each benchmark also prints the call stacks that allocated in the
// measured frames (see counting_allocator.h).
//
//   ./build/release/bench/bench_allocations
//   CW_ALLOC_SITES=1 ./build/release/bench/bench_allocations --benchmark_filter=Physics/drawn

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "content/content.h"
#include "counting_allocator.h"
#include "platform/core/input.h"
#include "platform/core/screen.h"
#include "platform/engine/engine_services.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/gl/gl_backend.h"
#include "platform/headless/null_audio.h"
#include "platform/headless/null_renderer.h"
#include "platform/render/render_system.h"
#include "platform/sdl/sdl_window.h"

namespace cw {
namespace {

// `play`: the scene's level is played by its automatic player (CW_WAXMOLD_AUTOPLAY), measured
// from 60 frames in, through the pour, the wick, the decorations and the lighting.
void BM_Allocations(benchmark::State& state, std::string scene, bool drawn, bool play) {
  if (play) setenv("CW_WAXMOLD_AUTOPLAY", "1", 1);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("LP_NUM_THREADS", "2", 0);
  InputInjector::Reset();
  std::unique_ptr<SdlWindow> window;
  std::unique_ptr<RenderBackend> backend;
  std::string error;
  if (drawn) {
    WindowOptions options;
    options.visible = false;
    window = SdlWindow::Create(options, &error);
    if (window) backend = GlBackend::Create(&error);
    if (!backend) {
      state.SkipWithError(error.c_str());
      return;
    }
  } else {
    Screen::SetSize(540, 960);
    backend = std::make_unique<NullRenderer>();
  }
  NullAudioBackend::Install();
  std::uint64_t frames = 0, allocations = 0;
  {
    World world(EngineServices());
    world.GetService<RenderSystem>().SetBackend(std::move(backend));
    SceneManager::LoadScene(scene);
    for (int i = 0; i < 60; ++i) world.Step();
    const char* sites = std::getenv("CW_ALLOC_SITES");
    const bool record = sites != nullptr && sites[0] == '1';
    if (record) bench::StartRecording();
    for (auto _ : state) {
      const std::uint64_t before = bench::Allocations();
      world.Step();
      allocations += bench::Allocations() - before;
      ++frames;
    }
    if (record) {
      bench::StopRecording();
      bench::PrintRecorded((scene + (drawn ? "/drawn" : "/headless")).c_str(), frames);
    }
  }
  unsetenv("CW_WAXMOLD_AUTOPLAY");
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(std::max<std::uint64_t>(frames, 1));
}

const bool kRegistered = [] {
  content::RegisterAll();
  for (const char* scene : {"Gallery", "Physics", "RenderCheck", "Workbench", "WaxMold", "Hud",
                            "Shop", "Game", "DipCandle", "RollCandle", "RunnerCandle"}) {
    for (bool drawn : {false, true}) {
      const std::string name =
          std::string("BM_Allocations/") + scene + (drawn ? "/drawn" : "/headless");
      benchmark::RegisterBenchmark(name.c_str(), BM_Allocations, std::string(scene), drawn,
                                   false)
          ->Iterations(120)
          ->Unit(benchmark::kMillisecond);
    }
  }
  // Play frames: the wax-mold level played by its automatic player (the shipped level type).
  for (bool drawn : {false, true}) {
    const std::string name =
        std::string("BM_Allocations/WaxMoldPlay") + (drawn ? "/drawn" : "/headless");
    benchmark::RegisterBenchmark(name.c_str(), BM_Allocations, std::string("WaxMold"), drawn, true)
        ->Iterations(900)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace cw
