// The session controller's once-only steps, in the running main scene.

#include <gtest/gtest.h>

#include "levelflow/crossfade_scenes.h"
#include "levelflow/cycle_harness.h"
#include "levelflow/game_manager.h"
#include "platform/camrig/camrig.h"
#include "platform/core/time.h"
#include "platform/io/settings.h"
#include "platform/render/camera.h"
#include "services/publisher/vorn_sdk.h"

namespace cw::test {
namespace {

// Runs the main scene through the cycle harness until the first level has started, then calls the
// controller and the scene fader directly instead of playing the level. A repeated call must have
// no second effect, which shows in a listener count, log records or analytics lines. This counter
// is global, so the test using it zeroes it first.
int gWonRaised = 0;
void CountWon() { ++gWonRaised; }

class SessionTest : public CycleTest {
 protected:
  GameManager& FirstLevelRunning() {
    InstallFixture();
    StartProcess();
    EXPECT_TRUE(RunUntil([] {
      GameManager* gm = GameManager::instance.get();
      return gm != nullptr && gm->levelStarted();
    }));
    return *GameManager::instance.get();
  }
  int Requests(const std::string& location) {
    int n = 0;
    for (const auto& j : Analytics()) {
      // The kind goes first: operator[] on a const json needs the key to exist, and other lines
      // may have no top-level location.
      if (j["kind"] == "ad_request" && j["location"] == location) ++n;
    }
    return n;
  }
};

TEST_F(SessionTest, ASecondWinIsLoggedAndIgnored) {
  GameManager& gm = FirstLevelRunning();
  gWonRaised = 0;
  GameManager::GameWon.Add(&CountWon);
  gm.Win(StarsUiData(100, 100, 50), 100);
  gm.Win(StarsUiData(0, 0, 0), 999);
  EXPECT_EQ(gWonRaised, 1);
  EXPECT_TRUE(std::any_of(logs_.begin(), logs_.end(), [](const LogRecord& r) {
    return r.message.find("Win was reported again") != std::string::npos;
  }));
  ASSERT_TRUE(RunUntil([&gm] { return gm.GameWinUI && gm.GameWinUI->activeInHierarchy(); }));
  EXPECT_EQ(PlayerPrefs::GetInt("Level"), 1);
  // GameWon is static, so a listener left here would still be attached in later tests.
  GameManager::GameWon.Remove(&CountWon);
}

TEST_F(SessionTest, ReloadRunsOnceAndTheOldControllerLetsGoOfThePauseNotification) {
  GameManager& gm = FirstLevelRunning();
  // The Ref turns false once the controller is destroyed, which tells the old one from its
  // successor.
  Ref<GameManager> old(gm);
  EXPECT_EQ(VornCore::PauseGameMusicEvent().size(), 1u);
  gm.Reload("test_reload");
  gm.Reload("test_reload");
  // No frame has run since the two calls, so the first one must log its request at once.
  EXPECT_EQ(Requests("test_reload"), 1);
  ASSERT_TRUE(RunUntil([&old] {
    GameManager* now = GameManager::instance.get();
    return !old && now != nullptr && now->currentLevelData && !CrossfadeScenes::IsSwitching();
  }));
  EXPECT_EQ(VornCore::PauseGameMusicEvent().size(), 1u);
  // The pause notification reaches the live controller only.
  VornCore::PauseGameMusicEvent().Invoke(true);
  VornCore::PauseGameMusicEvent().Invoke(false);
}

TEST_F(SessionTest, ASwitchAskedForDuringASwitchIsIgnored) {
  FirstLevelRunning();
  CrossfadeScenes* fader = CrossfadeScenes::Instance();
  ASSERT_NE(fader, nullptr);
  fader->Restart();
  // Restart has just begun a switch and no frame has passed, so this request meets it still
  // running.
  fader->SwitchScene(CrossfadeScenes::SceneName::Game, 0.4f);
  EXPECT_TRUE(CrossfadeScenes::IsSwitching());
  EXPECT_TRUE(std::any_of(logs_.begin(), logs_.end(), [](const LogRecord& r) {
    return r.message.find("a switch is running") != std::string::npos;
  }));
  ASSERT_TRUE(RunUntil([] { return !CrossfadeScenes::IsSwitching(); }));
}

// The first level places the camera itself; the rig takes over again 2 s later on the clock the
// player sees, whatever the game's time scale.
TEST_F(SessionTest, OnTheFirstLevelTheCameraRigComesBackAfterTwoUnscaledSeconds) {
  FirstLevelRunning();
  Camera* camera = Camera::main();
  ASSERT_NE(camera, nullptr);
  Ref<CameraBrain> brain(camera->GetComponent<CameraBrain>());
  ASSERT_TRUE(brain);
  EXPECT_FALSE(brain->enabled());
  const float since = Time::unscaledTime();
  // At this scale two scaled seconds would last 20 unscaled ones, far beyond the 2.1 limit.
  Time::SetTimeScale(0.1f);
  const bool back = RunUntil([&brain] { return brain && brain->enabled(); });
  const float waited = Time::unscaledTime() - since;
  // Restored before the assertion, because a failing ASSERT_TRUE leaves the test at once.
  Time::SetTimeScale(1.0f);
  ASSERT_TRUE(back);
  EXPECT_LE(waited, 2.1f);
}

}  // namespace
}  // namespace cw::test
