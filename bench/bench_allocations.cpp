// Heap allocations per frame of each development scene in steady play (after 60 frames), run
// headless (null renderer) and drawn (OpenGL, 540 x 960, SDL_VIDEODRIVER=offscreen unless
// set). The counter "allocs_per_frame" is what to read; the engine's own frame should add 0.
// The course scenes are also measured in play (<Scene>Play), their automatic pilots holding
// and steering through injected input. With CW_ALLOC_SITES=1 each benchmark also prints the call
// stacks that allocated in the measured frames (see counting_allocator.h).
//
//   ./build/release/bench/bench_allocations
//   CW_ALLOC_SITES=1 ./build/release/bench/bench_allocations --benchmark_filter=Physics/drawn

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "candles/dip/dip_auto_pilot.h"
#include "candles/roll/roll_auto_pilot.h"
#include "candles/runner/runner_auto_pilot.h"
#include "content/content.h"
#include "counting_allocator.h"
#include "platform/core/input.h"
#include "platform/core/scene.h"
#include "platform/core/screen.h"
#include "platform/core/world.h"
#include "platform/engine/engine_services.h"
#include "platform/gl/gl_backend.h"
#include "platform/headless/null_audio.h"
#include "platform/headless/null_renderer.h"
#include "platform/render/render_system.h"
#include "platform/sdl/sdl_window.h"

namespace cw {
namespace {

// `play`: the scene's level is played by its automatic player (CW_WAXMOLD_AUTOPLAY), measured
// from 60 frames in, through the pour, the wick, the decorations and the lighting.
// The hands of a course level's automatic player, applied through injected input each frame
// (empty for a scene played by its own automatic player, or not played).
using Hands = std::function<std::optional<PointerAction>(Vec2)>;

void Apply(const std::optional<PointerAction>& action) {
  if (!action) return;
  switch (action->kind) {
    case PointerAction::Kind::Down:
      InputInjector::PointerDown(0, action->position);
      break;
    case PointerAction::Kind::Up:
      InputInjector::PointerUp(0, action->position);
      break;
    case PointerAction::Kind::Move:
      InputInjector::PointerMove(action->position);
      break;
    case PointerAction::Kind::Tap:
      InputInjector::PointerDown(0, action->position);
      InputInjector::PointerUp(0, action->position);
      break;
  }
}

void BM_Allocations(benchmark::State& state, std::string scene, bool drawn, bool play,
                    Hands hands) {
  if (play && !hands) setenv("CW_WAXMOLD_AUTOPLAY", "1", 1);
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
    const Vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    for (int i = 0; i < 60; ++i) {
      if (hands) Apply(hands(screen));
      world.Step();
    }
    const char* sites = std::getenv("CW_ALLOC_SITES");
    const bool record = sites != nullptr && sites[0] == '1';
    if (record) bench::StartRecording();
    for (auto _ : state) {
      if (hands) Apply(hands(screen));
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
      benchmark::RegisterBenchmark(name.c_str(), BM_Allocations, std::string(scene), drawn, false,
                                   Hands{})
          ->Iterations(120)
          ->Unit(benchmark::kMillisecond);
    }
  }
  // Play frames: the wax-mold level played by its automatic player (the shipped level type).
  for (bool drawn : {false, true}) {
    const std::string name =
        std::string("BM_Allocations/WaxMoldPlay") + (drawn ? "/drawn" : "/headless");
    benchmark::RegisterBenchmark(name.c_str(), BM_Allocations, std::string("WaxMold"), drawn, true,
                                 Hands{})
        ->Iterations(900)
        ->Unit(benchmark::kMillisecond);
  }
  // Play frames of the course levels: their own automatic pilots hold the candle down over
  // the pools and sheets and steer the burner (the 150 measured frames are all on the course,
  // before the finish).
  const auto course = [](const char* scene, Hands hands) {
    for (bool drawn : {false, true}) {
      const std::string name =
          std::string("BM_Allocations/") + scene + "Play" + (drawn ? "/drawn" : "/headless");
      benchmark::RegisterBenchmark(name.c_str(), BM_Allocations, std::string(scene), drawn, true,
                                   hands)
          ->Iterations(150)
          ->Unit(benchmark::kMillisecond);
    }
  };
  course("DipCandle",
         [pilot = std::make_shared<DipAutoPilot>()](Vec2 screen) { return pilot->Next(screen); });
  course("RollCandle",
         [pilot = std::make_shared<RollAutoPilot>()](Vec2 screen) { return pilot->Next(screen); });
  course("RunnerCandle", [pilot = std::make_shared<RunnerAutoPilot>()](Vec2 screen) {
    return pilot->Next(screen);
  });
  return true;
}();

}  // namespace
}  // namespace cw
