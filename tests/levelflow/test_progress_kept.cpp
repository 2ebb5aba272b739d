// Progress a player earned is never lost nor paid twice: the game is "killed"
// at every frame of the end-screen chain (the data folder as it is on disk
// then is started again), and a VIP level left at its start screen comes back.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "levelflow/crossfade_scenes.h"
#include "levelflow/cycle_harness.h"
#include "levelflow/game_manager.h"
#include "meta/endscreens/ui_end_level_per_type.h"
#include "platform/core/input.h"
#include "platform/io/settings.h"
#include "platform/io/storage.h"
#include "platform/ui/ui.h"
#include "services/progress/player_progress.h"
#include "services/publisher/ad_overlay.h"
#include "services/publisher/publisher_settings.h"

namespace cw::test {
namespace {

namespace fs = std::filesystem;

struct Shown {
  int level = -1;
  std::string money;
  bool operator==(const Shown&) const = default;
};

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class ProgressKeptTest : public CycleTest {
 protected:
  // The stored settings as a kill now would leave them: between frames no
  // transaction is open, so the files on disk are what a crash leaves.
  void Snapshot() {
    std::string state;
    for (const char* name : {"settings.db", "settings.db-wal"}) state += Bytes(dir_.path() / name);
    if (!snapshots_.empty() && snapshots_.back().second == state) return;
    const fs::path copy = copies_.path() / std::to_string(snapshots_.size());
    fs::create_directories(copy);
    for (const char* name : {"settings.db", "settings.db-wal"}) {
      std::error_code ec;
      fs::copy_file(dir_.path() / name, copy / name, ec);
    }
    snapshots_.emplace_back(copy, std::move(state));
  }

  // Starts the game on `folder` and reads what its home screen shows.
  Shown Relaunch(const fs::path& folder) {
    EndProcess();
    Storage::SetDataDir(folder);
    StartProcess();
    Shown shown;
    const bool up = RunUntil([] {
      GameManager* gm = GameManager::instance.get();
      return gm != nullptr && gm->currentLevelData != nullptr && !CrossfadeScenes::IsSwitching();
    });
    if (!up) return shown;
    GameManager* gm = GameManager::instance.get();
    shown.level = gm->CurrentLevel;
    shown.money = gm->Money ? gm->Money->text : "?";
    EndProcess();
    return shown;
  }

  static UIEndLevelPerType* RewardScreenWaiting() {
    for (UIEndLevelPerType* screen : FindObjectsOfType<UIEndLevelPerType>()) {
      if (screen->continueButton && screen->continueButton->IsInteractable() &&
          !screen->buttonsLocked()) {
        return screen;
      }
    }
    return nullptr;
  }

  // Level 2 from its start screen to the reload, a snapshot after every frame.
  // `triple`: the player takes the ×3 offer (a simulated video) instead of declining.
  void PlayLevelTwoSnapshotting(bool triple) {
    app::AutoPlayOptions options;
    options.levels = 1;
    player_ = std::make_unique<app::AutoPlayer>(options);
    player_->out = [this](const std::string& line) { lines_.push_back(line); };
    bool tripled = false;
    std::optional<Vec2> release;
    for (int i = 0; i < 4000 && !player_->done(); ++i) {
      if (release) {
        InputInjector::PointerUp(0, *release);
        release.reset();
      } else if (UIEndLevelPerType* screen = triple && !tripled ? RewardScreenWaiting() : nullptr) {
        const Vec2 at = screen->continueButton->gameObject()
                            .GetComponent<RectTransform>()
                            ->screenRect()
                            .center();
        InputInjector::PointerMove(at);
        InputInjector::PointerDown(0, at);
        release = at;
        tripled = true;
      } else {
        player_->BeforeFrame();
      }
      world_->Step();
      player_->AfterFrame();
      if (GameManager* gm = GameManager::instance.get(); gm != nullptr && gm->hasWon()) {
        sawVideo_ = sawVideo_ || VornAdOverlay::Current() != nullptr;
      }
      Snapshot();
    }
    EXPECT_TRUE(player_->done());
    EXPECT_EQ(triple, tripled);
  }

  // Each distinct state on disk, started again, shows one of `allowed` in
  // order (a later state never shows less), ending at the last one.
  void ExpectEveryKillKeepsTheProgress(const std::vector<Shown>& allowed) {
    ASSERT_GE(snapshots_.size(), 2u);
    std::printf("%zu distinct states on disk between the start screen and the reload\n",
                snapshots_.size());
    std::size_t at = 0;
    for (std::size_t i = 0; i < snapshots_.size(); ++i) {
      SCOPED_TRACE("state " + std::to_string(i));
      const Shown shown = Relaunch(snapshots_[i].first);
      while (at < allowed.size() && !(allowed[at] == shown)) ++at;
      ASSERT_LT(at, allowed.size()) << "level " << shown.level << ", money " << shown.money;
    }
    EXPECT_EQ(at, allowed.size() - 1);
    // Started once more, the last state pays nothing again.
    const Shown again = Relaunch(snapshots_.back().first);
    EXPECT_EQ(again, allowed.back());
  }

  TempDir copies_;
  std::vector<std::pair<fs::path, std::string>> snapshots_;
  bool sawVideo_ = false;
};

TEST_F(ProgressKeptTest, ADeclinedRewardSurvivesAKillAtEveryMomentOfTheEndScreens) {
  InstallFixture();
  StartProcess();
  ASSERT_EQ(Play(1), 0);  // level 1: 100 coins
  PlayLevelTwoSnapshotting(false);
  EndProcess();
  ExpectEveryKillKeepsTheProgress({{1, "100"}, {2, "200"}});
}

TEST_F(ProgressKeptTest, ATripledRewardAddsTheDifferenceOnceItsVideoIsWatched) {
  InstallFixture();
  StartProcess();
  ASSERT_EQ(Play(1), 0);
  vorn::PublisherSettings& s = vorn::PublisherSettings::Current();
  s.adsMode = vorn::AdsMode::Simulated;
  s.fillRate = 1.0f;
  PlayLevelTwoSnapshotting(true);
  EXPECT_TRUE(sawVideo_);
  EndProcess();
  // Killed during the video: the reward itself is kept; once watched, the ×3.
  ExpectEveryKillKeepsTheProgress({{1, "100"}, {2, "200"}, {2, "400"}});
}

TEST_F(ProgressKeptTest, AVipLevelLeftAtItsStartScreenIsOfferedAgainUntilPlayedOrDeclined) {
  FixtureCatalogue catalogue;
  catalogue.vipBefore = {2, 3};
  InstallFixture(catalogue);
  StartProcess();
  ASSERT_EQ(Play(1), 0);
  auto vipOffered = [this] {
    const bool up = RunUntil([] {
      GameManager* gm = GameManager::instance.get();
      return gm != nullptr && gm->currentLevelData != nullptr;
    });
    return up && GameManager::instance->IsVipLevelNow();
  };
  ASSERT_TRUE(vipOffered());
  for (int quit = 0; quit < 2; ++quit) {
    StartProcess();  // the game was closed at the VIP start screen
    EXPECT_TRUE(vipOffered()) << "after quit " << quit + 1;
  }
  EXPECT_EQ(PlayerPrefs::GetInt("rvLevelIndex"), 0);
  // Won: used up, and the regular level 2 follows.
  ASSERT_EQ(Play(1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("rvLevelIndex"), 1);
  StartProcess();
  EXPECT_FALSE(vipOffered());
  ASSERT_EQ(Play(1), 0);  // regular level 2; the VIP level before 3 comes next
  StartProcess();
  ASSERT_TRUE(vipOffered());
  // Declined at its start screen: used up too.
  GameManager::instance->Skip();
  ASSERT_TRUE(RunUntil([] {
    GameManager* gm = GameManager::instance.get();
    return gm != nullptr && gm->currentLevelData != nullptr && !gm->isReloading() &&
           !CrossfadeScenes::IsSwitching();
  }));
  EXPECT_EQ(PlayerPrefs::GetInt("rvLevelIndex"), 2);
  EXPECT_FALSE(GameManager::instance->IsVipLevelNow());
}

// A store edited or damaged past any real player's numbers: the game plays on
// with clamped values, and no sum wraps around.
TEST_F(ProgressKeptTest, StoredNumbersOutOfRangeAreClampedAndNoSumWraps) {
  InstallFixture();
  ASSERT_TRUE(PlayerPrefs::SetInt("Level", std::numeric_limits<int>::max()));
  ASSERT_TRUE(PlayerPrefs::SetInt("Money", std::numeric_limits<int>::max() - 50));
  ASSERT_TRUE(PlayerPrefs::SetInt(kFixtureCounter, -7));
  PlayerPrefs::Close();
  StartProcess();
  ASSERT_EQ(Play(1), 0);
  EndProcess();
  EXPECT_EQ(PlayerPrefs::GetInt("Money"), std::numeric_limits<int>::max());
  EXPECT_EQ(PlayerPrefs::GetInt("Level"), PlayerProgress::kMaxLevel + 1);
  EXPECT_EQ(PlayerPrefs::GetInt(kFixtureCounter), 1);
  for (const nlohmann::json& line : Analytics()) {
    if (line["kind"] == "mission_started") {
      EXPECT_GT(line["missionID"].get<int>(), 0);
    } else if (line["kind"] == "level_up") {
      EXPECT_GT(line["level"].get<int>(), 0);
    }
  }
  bool warned = false;
  for (const LogRecord& r : logs_)
    warned = warned || r.message.find("'Level' = 2147483647") != std::string::npos;
  EXPECT_TRUE(warned);

  // A negative balance is taken as none.
  ASSERT_TRUE(PlayerPrefs::SetInt("Money", -500));
  PlayerPrefs::Close();
  EXPECT_EQ(Relaunch(dir_.path()).money, "0");
}

}  // namespace
}  // namespace cw::test
