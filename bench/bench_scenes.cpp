// Milliseconds per frame of each development scene at each quality level, drawn for real at
// the game's window size (540 x 960) on Mesa's software rasteriser (SDL_VIDEODRIVER=offscreen
// unless set; LP_NUM_THREADS as set, 2 when unset). Each frame is the whole engine frame plus
// glFinish, so the time is what the GPU needed too. Names: BM_Scene/<scene>/<quality>, and
// BM_SceneFeature/<scene>/medium/<change> for the medium level with one feature changed
// (no_fxaa: without the edge filter, msaa2 / msaa4: multisampling instead of it, no_shadows,
// no_bloom, per_pixel: dense meshes lit per pixel too, shadow_taps1 / shadow_map1024: one shadow
// tap or a 1024-texel map, no_scene_buffer: drawn straight to the screen, without glow).
// "WaxMoldSand" is the WaxMold scene played by its automatic player up to the poured sand (the
// 9,025-vertex grid), measured over 60 frames. BM_Game/<quality> is the whole game from its boot
// scene, the first level played by the automatic player (300 frames in, measured over the next
// 300 of play); it also draws the renderer's floor in the same window first (a cleared screen and
// one full-screen textured quad) and reports floor_ms and floor_ratio, the game's frame over the
// floor's. All figures are milliseconds; p99_ms and worst_ms are of single frames.
//
//   LP_NUM_THREADS=2 ./build/release/bench/bench_scenes
//   LP_NUM_THREADS=0 ./build/release/bench/bench_scenes --benchmark_filter=/low

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay/auto_player.h"
#include "app/options.h"
#include "app/services_setup.h"
#include "content/content.h"
#include "drawn_window.h"
#include "platform/base/random.h"
#include "platform/core/input.h"
#include "platform/core/scene.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/engine/engine_services.h"
#include "platform/gl/gl_backend.h"
#include "platform/headless/null_audio.h"
#include "platform/io/settings.h"
#include "platform/io/storage.h"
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

double Milliseconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since)
      .count();
}

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5)];
}

// The cheapest frame this renderer draws: the screen cleared and one full-screen textured quad
// over it, no camera. Median ms over `frames` frames.
double FloorFrameMs(int frames) {
  std::string error;
  std::unique_ptr<GlBackend> backend = GlBackend::Create(&error);
  if (!backend) return 0.0;
  World world(EngineServices());
  RenderSystem& render = world.GetService<RenderSystem>();
  render.SetBackend(std::move(backend));
  auto texture = std::make_shared<Texture2D>(64, 64, Color(0.8f, 0.6f, 0.4f, 1.0f));
  render.AddOverlaySource([texture](UiDrawList& list) {
    UiBatch& quad = list.AddBatch();
    quad.texture = texture;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const Color c = Color::white();
    quad.vertices = {
        {{0, 0}, {0, 0}, c}, {{w, 0}, {1, 0}, c}, {{w, h}, {1, 1}, c}, {{0, h}, {0, 1}, c}};
    quad.indices = {0, 1, 2, 0, 2, 3};
  });
  std::vector<double> times;
  for (int i = 0; i < frames + 10; ++i) {
    const auto start = std::chrono::steady_clock::now();
    world.Step();
    glFinish();
    if (i >= 10) times.push_back(Milliseconds(start));
  }
  render.SetBackend(nullptr);
  return Percentile(times, 0.5);
}

void BM_Game(benchmark::State& state, QualityLevel level) {
  bench::DrawnWindow drawn = bench::OpenDrawnWindow();
  if (!drawn.backend) {
    state.SkipWithError(drawn.error.c_str());
    return;
  }
  RenderQuality::SetLevel(level);
  const double floorMs = FloorFrameMs(60);
  const std::filesystem::path dataDir =
      std::filesystem::temp_directory_path() / ("cw_bench_game_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dataDir);
  Storage::SetDataDir(dataDir);
  app::Options options;
  options.ads = "instant";
  app::ConfigureServices(options);
  Random::InitState(7);
  std::vector<double> times;
  times.reserve(static_cast<std::size_t>(state.max_iterations));
  {
    World world(EngineServices(), std::make_unique<FixedStepClock>(1.0 / 30.0));
    world.GetService<RenderSystem>().SetBackend(std::move(drawn.backend));
    SceneManager::LoadScene(content::kBootScene);
    app::AutoPlayOptions play;
    play.levels = 3;
    app::AutoPlayer player(play);
    player.out = [](const std::string&) {};
    auto frame = [&] {
      player.BeforeFrame();
      world.Step();
      player.AfterFrame();
      glFinish();
    };
    for (int i = 0; i < 300 && !player.done(); ++i) frame();
    const double cpuStart = ProcessCpuSeconds();
    for (auto _ : state) {
      const auto start = std::chrono::steady_clock::now();
      frame();
      times.push_back(Milliseconds(start));
    }
    state.counters["cpu_ms_per_frame"] =
        (ProcessCpuSeconds() - cpuStart) * 1e3 /
        static_cast<double>(std::max<std::size_t>(1, times.size()));
    world.GetService<RenderSystem>().SetBackend(nullptr);
  }
  PlayerPrefs::Close();
  std::filesystem::remove_all(dataDir);
  const double median = Percentile(times, 0.5);
  state.counters["ms_per_frame"] = median;
  state.counters["p99_ms"] = Percentile(times, 0.99);
  state.counters["worst_ms"] = times.empty() ? 0.0 : *std::max_element(times.begin(), times.end());
  state.counters["floor_ms"] = floorMs;
  state.counters["floor_ratio"] = floorMs > 0.0 ? median / floorMs : 0.0;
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
    {"DipCandle", "DipCandle", 20, false},
    {"RollCandle", "RollCandle", 20, false},
    {"RunnerCandle", "RunnerCandle", 20, false},
};

const bool kRegistered = [] {
  content::RegisterAll();
  for (QualityLevel level : {QualityLevel::Low, QualityLevel::Medium, QualityLevel::High}) {
    const std::string name = std::string("BM_Game/") + RenderQuality::Name(level);
    benchmark::RegisterBenchmark(name.c_str(), BM_Game, level)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(300);
  }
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
