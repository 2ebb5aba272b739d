// Candlewright: the game's entry point. Picks the backends, boots the first
// scene and runs the frame loop.

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/summary.h"
#include "content/content.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/settings.h"
#include "platform/storage.h"
#include "platform/time.h"
#include "platform/world.h"

namespace {

volatile std::sig_atomic_t gStopRequested = 0;
void OnStopSignal(int) { gStopRequested = 1; }

// Frames a windowless run takes when --frames is not given.
constexpr std::uint64_t kDefaultHeadlessFrames = 300;

}  // namespace

int main(int argc, char** argv) {
  using namespace cw;
  const std::vector<std::string> args(argv + 1, argv + argc);
  const app::ParseResult parsed = app::ParseOptions(args);
  for (const auto& e : parsed.errors) std::fprintf(stderr, "candlewright: %s\n", e.c_str());
  if (!parsed.errors.empty()) {
    std::fputs(app::UsageText().c_str(), stderr);
    return 2;
  }
  const app::Options& o = parsed.options;
  if (o.help) {
    std::fputs(app::UsageText().c_str(), stdout);
    return 0;
  }

  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);

  if (!o.dataDir.empty()) Storage::SetDataDir(o.dataDir);
  Random::InitState(o.seed);
  content::RegisterAll();

  bool headless = o.headless;
  if (!headless) {
    std::fprintf(stderr, "candlewright: this build has no window backend yet; running headless\n");
    headless = true;
  }

  int exitCode = 0;
  {
    World world(std::make_unique<FixedStepClock>(1.0 / 30.0));
    const std::string first = o.scene.empty() ? std::string(content::kBootScene) : o.scene;
    if (!SceneManager::IsRegistered(first)) {
      std::fprintf(stderr, "candlewright: there is no scene named '%s'\n", first.c_str());
      return 2;
    }
    SceneManager::LoadScene(first);
    const std::uint64_t frames = o.frames.value_or(kDefaultHeadlessFrames);
    for (std::uint64_t i = 0; i < frames && !gStopRequested && !Application::quitRequested(); ++i) {
      world.Step();
    }
    std::printf("%s\n", app::Summarize(world).c_str());
  }
  PlayerPrefs::Close();
  return exitCode;
}
