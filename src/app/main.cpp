// Candlewright: the game's entry point. Picks the backends, boots the first
// scene and runs the frame loop.
//
// Backends:
//   (default)      SDL window + OpenGL renderer, real clock, paced to Application::targetFrameRate
//   --headless     null renderer, fixed 1/30 s clock, no window
//   --screenshot   SDL window (hidden; SDL_VIDEODRIVER=offscreen works without a display) +
//                  OpenGL renderer on the fixed clock; the last frame is written as PNG

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/autoplay/auto_player.h"
#include "app/boot_timer.h"
#include "app/frame_stats.h"
#include "app/options.h"
#include "app/recording.h"
#include "app/services_setup.h"
#include "app/stats_overlay.h"
#include "app/summary.h"
#include "app/window_state.h"
#include "content/content.h"
#include "content/sounds/sound_synth.h"
#include "framework/scenes/warmup_list.h"
#include "meta/photos/candle_photo_saver.h"
#include "platform/audio/audio.h"
#include "platform/base/random.h"
#include "platform/core/input.h"
#include "platform/core/scene.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/core/window.h"
#include "platform/core/world.h"
#include "platform/engine/engine_services.h"
#include "platform/gl/gl_backend.h"
#include "platform/headless/null_audio.h"
#include "platform/headless/null_renderer.h"
#include "platform/io/image_io.h"
#include "platform/io/settings.h"
#include "platform/io/storage.h"
#include "platform/render/render_capture.h"
#include "platform/render/render_quality.h"
#include "platform/render/render_system.h"
#include "platform/render/resolution_governor.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_window.h"
#include "services/audio/audio_manager.h"

namespace {

// Launch timings for --verbose, from the start of main.
const std::chrono::steady_clock::time_point gLaunch = std::chrono::steady_clock::now();
double MsSinceLaunch() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - gLaunch)
      .count();
}

// A signal handler may portably write little more than a volatile sig_atomic_t, so it only raises
// this flag. The frame loops look at it between steps, and the run then leaves by its normal way
// out, including PlayerPrefs::Close in main.
volatile std::sig_atomic_t gStopRequested = 0;
void OnStopSignal(int) {
  gStopRequested = 1;
}

// Frames a windowless run takes when --frames is not given.
constexpr std::uint64_t kDefaultHeadlessFrames = 300;

cw::app::AutoPlayOptions AutoPlayOptionsFor(const cw::app::Options& o,
                                            std::function<bool(const std::string&)> capture) {
  cw::app::AutoPlayOptions options;
  options.levels = o.levels;
  options.screenshotDir = o.screenshotDir;
  options.capture = std::move(capture);
  return options;
}

bool KeepRunning() {
  return gStopRequested == 0 && !cw::Application::quitRequested();
}

// --record and --replay for one run: the recorder notes the input of each frame of the world,
// the replay hands it back to the same frame.
struct InputTape {
  std::unique_ptr<cw::app::InputRecorder> recorder;
  std::optional<cw::app::Recording> recording;
  std::optional<cw::app::InputReplay> replay;
  std::uint64_t stepped = 0;  // frames the world has run

  bool active() const { return recorder || replay; }
  // Before the input of the next frame arrives.
  void BeforeInput() {
    if (recorder) recorder->BeginFrame(stepped, cw::Screen::width(), cw::Screen::height());
    if (replay) {
      if (const auto size = replay->BeginFrame(stepped)) {
        cw::Screen::SetSize(size->first, size->second);
      }
    }
  }
  void AfterStep() { ++stepped; }
  bool replayDone() const { return replay && replay->done(stepped); }
  // At the end of the run: the recording is completed, or the replay judged. Returns the
  // exit code of the run.
  int Finish(const cw::World& world, int exitCode) {
    const std::string summary = cw::app::Summarize(world);
    if (recorder && !recorder->Finish(stepped, summary)) {
      std::fprintf(stderr, "candlewright: the recording could not be completed\n");
      return 1;
    }
    if (replay) {
      std::printf("%s\n", summary.c_str());
      return replay->Verdict(summary);
    }
    return exitCode;
  }
};

InputTape gTape;

// --record-warmup: what this run compiled (at its quality) and baked joins the list in the file.
void RecordWarmup(const cw::app::Options& o, cw::World& world) {
  using namespace cw;
  if (o.recordWarmup.empty()) return;
  WarmupList list = WarmupList::Read(o.recordWarmup).value_or(WarmupList{});
  if (RenderBackend* backend = world.GetService<RenderSystem>().backend()) {
    list.AddPrograms(RenderQuality::Name(RenderQuality::level()), backend->CompiledPrograms());
  }
  list.AddGlyphs(Screen::height(), BakedGlyphs());
  if (!list.Write(o.recordWarmup)) {
    std::fprintf(stderr, "candlewright: the warm-up list could not be written\n");
  }
}

int RunHeadless(const cw::app::Options& o, const std::string& firstScene) {
  using namespace cw;
  // The screen a window of that size would give the game.
  const ScreenRect screen = FitViewport(o.width, o.height, kPortraitAspect);
  Screen::SetSize(screen.width, screen.height);
  NullAudioBackend::Install();
  World world(EngineServices(), std::make_unique<FixedStepClock>(1.0 / 30.0));
  // Cameras, culling and draw lists run as in the window; nothing is drawn.
  world.GetService<RenderSystem>().SetBackend(std::make_unique<NullRenderer>());
  SceneManager::LoadScene(firstScene);
  if (o.autoplay) {
    app::AutoPlayer player(AutoPlayOptionsFor(o, {}));
    for (std::uint64_t i = 0; !player.done() && KeepRunning(); ++i) {
      if (o.frames && i >= *o.frames) break;
      gTape.BeforeInput();
      player.BeforeFrame();
      world.Step();
      gTape.AfterStep();
      player.AfterFrame();
      app::BootTimer::ObserveFrame();
    }
    int exitCode = player.done() ? player.exitCode() : 1;
    if (gTape.active()) exitCode = gTape.Finish(world, exitCode);
    RecordWarmup(o, world);
    qel::audio::Manager::DestroyInstance();
    return exitCode;
  }
  const std::uint64_t frames = o.frames.value_or(kDefaultHeadlessFrames);
  for (std::uint64_t i = 0; KeepRunning(); ++i) {
    if (gTape.replay ? gTape.replayDone() : i >= frames) break;
    gTape.BeforeInput();
    world.Step();
    gTape.AfterStep();
    app::BootTimer::ObserveFrame();
  }
  int exitCode = 0;
  if (gTape.active()) {
    exitCode = gTape.Finish(world, 0);
  } else {
    std::printf("%s\n", app::Summarize(world).c_str());
  }
  RecordWarmup(o, world);
  qel::audio::Manager::DestroyInstance();
  return exitCode;
}

// The sound synthesis runs beside the window and GL set-up; its thread is
// joined on every way out of the windowed run.
struct SoundPreparation {
  // A screenshot run passes false and prepares no sounds, but the destructor still calls
  // FinishPreparing, so that call has to work without a matching start.
  explicit SoundPreparation(bool start) {
    if (start) cw::content::sounds::StartPreparing();
  }
  ~SoundPreparation() { cw::content::sounds::FinishPreparing(); }
  SoundPreparation(const SoundPreparation&) = delete;
  SoundPreparation& operator=(const SoundPreparation&) = delete;
};

// --verbose: when the first frame and the first frame past the boot scene
// were on screen.
void ReportLaunch(std::uint64_t frame, bool& reportedGameFrame) {
  // The frame argument counts from 0, while the message below counts from 1: frame 4 is reported
  // as frame 5.
  if (frame == 0) {
    std::fprintf(stderr, "candlewright: first frame after %.1f ms\n", MsSinceLaunch());
  }
  const cw::Scene* active = cw::SceneManager::GetActiveScene();
  // Until a scene other than the boot scene is active, this returns without setting the flag, so
  // the check is repeated on the next frame.
  if (reportedGameFrame || active == nullptr || active->name() == cw::content::kBootScene) return;
  reportedGameFrame = true;
  std::fprintf(stderr, "candlewright: first %s frame (frame %llu) after %.1f ms\n",
               active->name().c_str(), static_cast<unsigned long long>(frame + 1), MsSinceLaunch());
}

// While another window has the focus the game stands still and is silent: no frames, the
// clock stopped, every sound paused. True while that lasts (the caller skips the frame).
bool PauseWhileInBackground(const cw::Window& window, cw::RealClock* clock) {
  static bool wasBackground = false;
  const bool background = !window.focused();
  // Only the change is passed on, so a pause the game itself holds (an ad) is left alone
  // while the window keeps its focus.
  if (background != wasBackground) {
    wasBackground = background;
    cw::Audio::SetPaused(background);
  }
  if (clock != nullptr) {
    if (background) {
      clock->Pause();
    } else {
      clock->Resume();
    }
  }
  if (background) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return background;
}

// Feeds one frame's work time to the governor, whose budget is the pace the game asks for, and
// applies the scale it answers.
void GovernResolution(cw::ResolutionGovernor& governor, double frameMs) {
  using namespace cw;
  const int fps = Application::targetFrameRate();
  governor.SetBudget(1000.0 / (fps > 0 ? fps : 60));
  const float scale = governor.Observe(frameMs);
  if (scale != RenderQuality::features().sceneScale) {
    RenderFeatures features = RenderQuality::features();
    features.sceneScale = scale;
    RenderQuality::SetFeatures(features);
  }
}

int RunWindowed(const cw::app::Options& o, const std::string& firstScene) {
  using namespace cw;
  const bool screenshot = !o.screenshot.empty();
  const SoundPreparation sounds(!screenshot);
  const std::uint64_t screenshotFrames = o.frames.value_or(1);
  if (screenshot && screenshotFrames == 0) {
    std::fprintf(stderr, "candlewright: --screenshot needs at least one frame (--frames N)\n");
    return 2;
  }

  // A window the player plays in opens where they left it (unless --size says otherwise),
  // pauses while in the background and remembers where it was put.
  const bool interactive = !screenshot && !o.autoplay && !gTape.replay;
  WindowOptions windowOptions;
  windowOptions.width = o.width;
  windowOptions.height = o.height;
  windowOptions.visible = !screenshot;
  if (interactive && !o.sizeGiven) windowOptions.placement = app::WindowState::Load();
  std::string error;
  std::unique_ptr<SdlWindow> window = SdlWindow::Create(windowOptions, &error);
  if (!window) {
    std::fprintf(stderr, "candlewright: %s\n", error.c_str());
    // Only a video system that did not start is about the display.
    if (error.starts_with(SdlWindow::kVideoStartError)) {
      std::fprintf(stderr,
                   "candlewright: without a display, set SDL_VIDEODRIVER=offscreen, or use "
                   "--headless\n");
    }
    return 1;
  }
  app::BootTimer::Mark("window open");
  std::unique_ptr<GlBackend> backend = GlBackend::Create(&error);
  app::BootTimer::Mark("renderer ready");
  if (!backend) {
    std::fprintf(stderr, "candlewright: %s\n", error.c_str());
    return 1;
  }

  // Sound in the window only; without a device the game runs silent (one warning).
  if (screenshot) {
    NullAudioBackend::Install();
  } else {
    sdl::InstallAudio();
  }

  int exitCode = 0;
  {
    // A screenshot is the same picture on every run: fixed steps, not the wall clock.
    std::unique_ptr<Clock> clock;
    RealClock* realClock = nullptr;
    // A recorded or replayed run steps the fixed clock too (the recording paced in real
    // time), so its frames are the same frames every time.
    if (screenshot || o.autoplay || gTape.active()) {
      clock = std::make_unique<FixedStepClock>(1.0 / 30.0);
    } else {
      auto real = std::make_unique<RealClock>();
      realClock = real.get();
      clock = std::move(real);
    }
    World world(EngineServices(), std::move(clock));
    RenderBackend* output = backend.get();
    world.GetService<RenderSystem>().SetBackend(std::move(backend));
    SceneManager::LoadScene(firstScene);

    FramePacer pacer;
    std::optional<app::WindowStateKeeper> windowState;
    if (interactive) windowState.emplace(*window);
    app::FrameStats stats(o.stats);
    // The 3D resolution follows the frame time in real play; screenshots and automatic runs
    // draw at full resolution, the same picture every run.
    ResolutionGovernor governor;
    const bool governed = interactive && o.scale3d == 0.0f;
    if (o.scale3d > 0.0f) {
      RenderFeatures features = RenderQuality::features();
      features.sceneScale = o.scale3d;
      RenderQuality::SetFeatures(features);
    }
    world.GetService<RenderSystem>().AddOverlaySource(
        [&stats](UiDrawList& list) {
          if (stats.overlayVisible()) {
            app::AppendStatsPanel(list, stats.OverlayText(), Screen::height());
          }
        },
        1000);
    bool wroteScreenshot = false;
    bool reportedGameFrame = false;
    std::unique_ptr<app::AutoPlayer> player;
    if (o.autoplay) {
      player = std::make_unique<app::AutoPlayer>(AutoPlayOptionsFor(o, [](const std::string& path) {
        const CapturedImage image = RenderCapture::CaptureScreen();
        std::string error;
        return !image.empty() &&
               WritePng(path, image.width, image.height, image.rgba, RowOrder::TopDown, &error);
      }));
    }
    for (std::uint64_t i = 0;; ++i) {
      if (screenshot && i >= screenshotFrames) break;
      if (!screenshot && o.frames && i >= *o.frames) break;
      if (player && player->done()) break;
      if (gTape.replayDone()) break;
      gTape.BeforeInput();
      stats.BeginFrame();
      window->PumpEvents();
      if (window->closeRequested() || !KeepRunning()) break;
      if (windowState) windowState->Observe(MsSinceLaunch() / 1000.0);
      if (interactive && PauseWhileInBackground(*window, realClock)) {
        pacer.Reset();
        continue;
      }
      output->SetOutput(window->viewport(), window->drawableWidth(), window->drawableHeight());
      if (player) player->BeforeFrame();
      world.Step();
      gTape.AfterStep();
      if (player) player->AfterFrame();
      app::BootTimer::ObserveFrame();
      if (screenshot && i + 1 == screenshotFrames) {
        const CapturedImage image = RenderCapture::CaptureScreen();
        std::string writeError = "nothing was drawn";
        wroteScreenshot = !image.empty() && WritePng(o.screenshot, image.width, image.height,
                                                     image.rgba, RowOrder::TopDown, &writeError);
        if (!wroteScreenshot) {
          std::fprintf(stderr, "candlewright: screenshot failed: %s\n", writeError.c_str());
        }
      }
      window->Present();
      const Scene* active = SceneManager::GetActiveScene();
      stats.EndFrame(output->lastFrameStats(), RenderQuality::features().sceneScale,
                     active != nullptr ? active->name() : std::string());
      if (Input::GetKeyDown(KeyCode::F3)) stats.ToggleOverlay();
      if (governed) GovernResolution(governor, stats.lastFrameMs());
      if (o.verbose) ReportLaunch(i, reportedGameFrame);
      const bool paced = gTape.replay ? o.watch : (!player || o.watch);
      if (!screenshot && paced) pacer.Wait(Application::targetFrameRate());
    }
    if (screenshot && !wroteScreenshot) exitCode = 1;
    if (player) exitCode = player->done() ? player->exitCode() : 1;
    if (gTape.active()) {
      exitCode = gTape.Finish(world, exitCode);
    } else if (o.frames || screenshot) {
      std::printf("%s\n", app::Summarize(world).c_str());
    }
    if (o.stats) std::fprintf(stderr, "candlewright: stats %s\n", stats.Summary().c_str());
    RecordWarmup(o, world);
  }
  // The mixer goes before the window takes SDL down with it.
  qel::audio::Manager::DestroyInstance();
  Audio::SetBackend(nullptr);
  return exitCode;
}

// A new folder under the system's temporary folder, removed with the object.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "candlewright-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The folder of the candle photos and the pictures in it.
void PrintPhotos(const std::filesystem::path& folder) {
  std::printf("%s\n", folder.string().c_str());
  std::error_code ec;
  std::vector<std::string> names;
  // The error_code overload does not throw when the folder cannot be opened: the loop then has no
  // entries and the "no photos yet" line is printed.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() == ".png") names.push_back(entry.path().filename().string());
  }
  // Directory iteration has no specified order, so the names are sorted to give the same list each
  // time.
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) std::printf("  %s\n", name.c_str());
  if (names.empty()) std::printf("  (no photos yet)\n");
}

// Sanitizer builds check for leaks here, after the game has shut down and
// before the exit handlers of the drivers run: a checker started after a driver
// half tore itself down has crashed.
void CheckLeaksBeforeLibrariesTearDown() {
#if defined(__SANITIZE_ADDRESS__)
  __lsan_do_leak_check();
#endif
}

}  // namespace

int main(int argc, char** argv) {
  using namespace cw;
  app::BootTimer::Start();
  const std::vector<std::string> args(argv + 1, argv + argc);
  const app::ParseResult parsed = app::ParseOptions(args);
  for (const auto& e : parsed.errors) std::fprintf(stderr, "candlewright: %s\n", e.c_str());
  if (!parsed.errors.empty()) {
    std::fputs(app::UsageText().c_str(), stderr);
    return 2;
  }
  app::Options o = parsed.options;
  if (!o.replay.empty()) {
    std::string error;
    gTape.recording = app::LoadRecording(o.replay, &error);
    if (!gTape.recording) {
      std::fprintf(stderr, "candlewright: cannot replay %s\n", error.c_str());
      return 2;
    }
    o = app::OptionsForReplay(o, gTape.recording->setup);
    if (!gTape.recording->setup.freshData) {
      std::fprintf(stderr,
                   "candlewright: this recording began over saved progress; the replay starts "
                   "without it and may end differently\n");
    }
    gTape.replay.emplace(*gTape.recording);
  }
  if (o.help) {
    std::fputs(app::UsageText().c_str(), stdout);
    return 0;
  }
  if (o.photos) {
    if (!o.dataDir.empty()) cw::Storage::SetDataDir(o.dataDir);
    PrintPhotos(cw::CandlePhotoSaver::PhotoFolder());
    return 0;
  }
  if (o.headless && !o.screenshotDir.empty()) {
    std::fprintf(stderr,
                 "candlewright: --screenshot-dir needs a drawn run; drop --headless (use "
                 "SDL_VIDEODRIVER=offscreen without a display)\n");
    return 2;
  }
  if (o.headless && !o.screenshot.empty()) {
    std::fprintf(stderr,
                 "candlewright: --screenshot draws with OpenGL and cannot run --headless; "
                 "use SDL_VIDEODRIVER=offscreen to draw without a display\n");
    return 2;
  }

  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);

  // A replay plays into a data folder of its own unless one is given: it must start from
  // nothing, as its recording did, and must not touch the player's progress.
  std::optional<ScratchFolder> replayData;
  if (gTape.replay && o.dataDir.empty()) {
    replayData.emplace();
    o.dataDir = replayData->path().string();
  }
  if (!o.dataDir.empty()) Storage::SetDataDir(o.dataDir);
  if (!o.record.empty()) {
    const bool fresh = !std::filesystem::exists(
        std::filesystem::path(Storage::persistentDataPath()) / PlayerPrefs::kFileName);
    if (!fresh) {
      std::fprintf(stderr,
                   "candlewright: recording over saved progress; a replay starts without it "
                   "(record with --data-dir set to a new folder to replay exactly)\n");
    }
    const app::RecordedSetup setup = app::SetupFromOptions(o, o.width, o.height, fresh);
    std::string error;
    gTape.recorder = app::InputRecorder::Open(o.record, setup, &error);
    if (!gTape.recorder) {
      std::fprintf(stderr, "candlewright: %s\n", error.c_str());
      return 2;
    }
  }
  app::ConfigureServices(o);
  Random::InitState(o.seed);
  RenderQuality::LoadStored();
  if (const auto quality = RenderQuality::Parse(o.quality)) {
    RenderQuality::SetLevel(*quality, true);
  }
  content::RegisterAll();
  app::BootTimer::Mark("content registered");

  const std::string first = o.scene.empty() ? std::string(content::kBootScene) : o.scene;
  if (!SceneManager::IsRegistered(first)) {
    std::string names;
    for (const std::string& name : SceneManager::RegisteredNames()) {
      names += names.empty() ? name : ", " + name;
    }
    std::fprintf(stderr, "candlewright: there is no scene named '%s'; the scenes are: %s\n",
                 first.c_str(), names.c_str());
    return 2;
  }

  const int exitCode = o.headless ? RunHeadless(o, first) : RunWindowed(o, first);
  // The recorder leaves the input observer before static destruction begins.
  gTape.recorder.reset();
  PlayerPrefs::Close();
  CheckLeaksBeforeLibrariesTearDown();
  return exitCode;
}
