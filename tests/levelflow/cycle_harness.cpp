/*
 * Drives the game inside the test binary. StartProcess clears the static state and builds a World
 * on the boot scene; Play and RunUntil then step that world frame by frame, with the automatic
 * player's hooks around each step when there is one. Report lines and log records collect in the
 * fixture for the tests to check. The data folder belongs to the fixture, so stored progress
 * survives EndProcess and the next StartProcess continues from it.
 */
#include "levelflow/cycle_harness.h"

#include <fstream>

#include "content/content.h"
#include "levelflow/crossfade_scenes.h"
#include "levelflow/game_manager.h"
#include "levelflow/level_data.h"
#include "levelflow/real_loading_screen_initializer.h"
#include "platform/base/random.h"
#include "platform/core/input.h"
#include "platform/core/screen.h"
#include "platform/core/scene.h"
#include "platform/engine/engine_services.h"
#include "platform/headless/null_audio.h"
#include "platform/headless/null_renderer.h"
#include "platform/render/render_system.h"
#include "platform/io/settings.h"
#include "platform/io/storage.h"
#include "services/audio/audio_manager.h"
#include "services/publisher/analytics_log.h"
#include "services/publisher/publisher_settings.h"
#include "services/publisher/vorn_sdk.h"
#include "services/remote/remote_config_helper.h"

namespace cw::test {
namespace {
void ResetStatics() {
  VornCore::ResetAll();
  RemoteConfigHelper::ResetStatics();
  GameManager::ResetStatics();
  CrossfadeScenes::ResetStatics();
  LevelData::isThatAnRvLevel = false;
  qel::ui::RealLoadingScreenInitializer::mainSceneLoads = 0;
}
}  // namespace

CycleTest::CycleTest() {
  previousSink_ = Debug::SetSink([this](const LogRecord& r) { logs_.push_back(r); });
  PlayerPrefs::Close();
  Storage::SetDataDir(dir_.path());
  NullAudioBackend::Install();
  content::RegisterAll();
}

CycleTest::~CycleTest() {
  // The world goes first, while the fixture's catalogue and the log sink are still in place.
  EndProcess();
  RemoveFixture();
  ResetStatics();
  vorn::PublisherSettings::Current() = vorn::PublisherSettings::Load();
  // The installed sink captures this fixture, so the earlier one must return before logs_ is
  // destroyed.
  Debug::SetSink(std::move(previousSink_));
}

void CycleTest::StartProcess(std::uint64_t seed) {
  EndProcess();
  ResetStatics();
  vorn::PublisherSettings& s = vorn::PublisherSettings::Current();
  // The settings object is shared between tests: reloading it drops earlier overrides before the
  // two below are applied.
  s = vorn::PublisherSettings::Load();
  s.adsMode = vorn::AdsMode::Instant;
  s.remoteLatencySeconds = 0.2f;
  InputInjector::Reset();
  Screen::SetSize(540, 960);
  Random::InitState(seed);
  world_ = std::make_unique<World>(EngineServices());
  // As the headless game: nothing is drawn, and a photo is the colour its camera clears to.
  world_->GetService<RenderSystem>().SetBackend(std::make_unique<NullRenderer>());
  SceneManager::LoadScene(content::kBootScene);
}

void CycleTest::EndProcess() {
  player_.reset();
  if (world_) {
    world_.reset();
    qel::audio::Manager::DestroyInstance();
  }
  PlayerPrefs::Close();
}

int CycleTest::Play(std::uint64_t levels, std::uint64_t maxFrames) {
  app::AutoPlayOptions options;
  options.levels = levels;
  player_ = std::make_unique<app::AutoPlayer>(options);
  player_->out = [this](const std::string& line) { lines_.push_back(line); };
  for (std::uint64_t i = 0; i < maxFrames && !player_->done(); ++i) {
    player_->BeforeFrame();
    world_->Step();
    player_->AfterFrame();
  }
  // -1 means maxFrames ran out first; any other value is the player's own verdict.
  return player_->done() ? player_->exitCode() : -1;
}

bool CycleTest::RunUntil(const std::function<bool()>& until, std::uint64_t maxFrames) {
  for (std::uint64_t i = 0; i < maxFrames; ++i) {
    if (until()) return true;
    if (player_) player_->BeforeFrame();
    world_->Step();
    if (player_) player_->AfterFrame();
  }
  // The condition is tested before each frame and once more after the last, so a limit of 60 steps
  // at most 60 frames but may call it 61 times.
  return until();
}

void CycleTest::Tap(Vec2 p) {
  InputInjector::PointerMove(p);
  InputInjector::PointerDown(0, p);
  // Press and release fall in separate frames, so a tap costs two steps.
  world_->Step();
  InputInjector::PointerUp(0, p);
  world_->Step();
}

std::vector<nlohmann::json> CycleTest::Analytics() const {
  std::vector<nlohmann::json> out;
  std::ifstream in(vorn::AnalyticsLog::Path());
  std::string line;
  while (std::getline(in, line)) out.push_back(nlohmann::json::parse(line));
  return out;
}

}  // namespace cw::test
