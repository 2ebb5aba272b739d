// The bonus games between levels, played through the whole cycle.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bonus/rv_game_type.h"
#include "bonus/rv_games_creator.h"
#include "content/levels/level_catalogue.h"
#include "levelflow/cycle_harness.h"
#include "levelflow/game_assets.h"
#include "levelflow/game_manager.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/io/settings.h"
#include "platform/tween/tween.h"
#include "services/publisher/publisher_settings.h"

namespace cw::test {
namespace {

class BonusCycleTest : public CycleTest {
 protected:
  void Install(std::vector<RVLevelData> offers, FixtureCatalogue catalogue = {}) {
    InstallFixture(catalogue);
    content::SetCatalogueAuthor([offers, catalogue](GameAssets& assets) {
      AuthorFixture(assets, catalogue);
      for (LevelDataContainer& c : assets.LevelDataContainers) c.rvMiniGameLevelData = offers;
    });
    vorn::PublisherSettings::Current().adsMode = vorn::AdsMode::Instant;
  }
};

constexpr int kMelting = static_cast<int>(RVGameType::Melting);
constexpr int kSmoothing = static_cast<int>(RVGameType::Smoothing);
constexpr int kCarving = static_cast<int>(RVGameType::CarvingSwipe);
constexpr int kBlowing = static_cast<int>(RVGameType::Blowing);

// The day bar gains a dot with each day played; that is the game going on, not a bonus trip.
std::size_t CountTree(const GameObject& go) {
  if (go.name() == "DayDot") return 0;
  std::size_t n = 1;
  for (std::size_t i = 0; i < go.childCount(); ++i) {
    if (go.childAt(i).IsAlive()) n += CountTree(go.childAt(i));
  }
  return n;
}

// Every object of the loaded scenes and of the ones kept across loads (but the day dots).
std::size_t Objects(World& world) {
  std::size_t n = 0;
  for (const auto& scene : world.scenes()) {
    for (GameObject* root : scene->GetRootGameObjects()) n += CountTree(*root);
  }
  for (GameObject* root : world.persistentScene().GetRootGameObjects()) n += CountTree(*root);
  return n;
}

// The process's resident memory in kB (0 where /proc is missing).
long ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  return resident * 4;
}

TEST_F(BonusCycleTest, OffersAreTakenOrDeclinedAndEachRewardIsCreditedOnce) {
  // After the first level: melting (taken, tripled); the second: smoothing (taken, plain);
  // the third: declined (the automatic player declines every third offer).
  Install({{0, kMelting}, {1, kSmoothing}, {2, kMelting}});
  StartProcess();
  ASSERT_EQ(Play(3, 40000), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("rvID"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("Money"), 3 * 100 + 300 + 100);
  ASSERT_EQ(player_->reports().size(), 3u);
  EXPECT_EQ(player_->reports()[0].bonus, "Melting");
  EXPECT_EQ(player_->reports()[0].coins, 400);
  EXPECT_EQ(player_->reports()[1].bonus, "Smoothing");
  EXPECT_EQ(player_->reports()[1].coins, 200);
  EXPECT_EQ(player_->reports()[2].bonus, "declined");
  // Back in the regular game, with a fresh session and a fresh coordinator.
  ASSERT_TRUE(RunUntil([] { return GameManager::instance.get() != nullptr; }));
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Game");
  EXPECT_EQ(FindObjectsOfType<RVGamesCreator>(true).size(), 1u);
  EXPECT_FALSE(RVGamesCreator::IsNull());
  EXPECT_FALSE(RVGamesCreator::Instance().isRVOnAnotherScene());
  // The bonus levels were reported to analytics as started and ended.
  int started = 0;
  for (const auto& line : Analytics()) {
    if (line.dump().find("RVlevel Melting") != std::string::npos) ++started;
  }
  EXPECT_GT(started, 0);
}

TEST_F(BonusCycleTest, TheCarvingAndBlowingOffersArePlayedThroughTheCycle) {
  Install({{0, kCarving}, {1, kBlowing}});
  StartProcess();
  ASSERT_EQ(Play(2, 40000), 0);
  ASSERT_EQ(player_->reports().size(), 2u);
  EXPECT_EQ(player_->reports()[0].bonus, "CarvingSwipe");
  EXPECT_EQ(player_->reports()[0].coins, 100 + 300);  // the first offer takes the tripled reward
  EXPECT_EQ(player_->reports()[1].bonus, "Blowing");
  EXPECT_EQ(player_->reports()[1].coins, 100 + 100);
  EXPECT_EQ(PlayerPrefs::GetInt("Money"), 600);
  ASSERT_TRUE(RunUntil([] { return GameManager::instance.get() != nullptr; }));
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Game");
}

// Accepted offers one after another (CW_BONUS_OFFERS of them, 6 by default; 20 for the full
// check), the four games in turn: each trip there and back leaves one coordinator and the main
// scene no bigger than after the second trip. The resident memory after each trip is printed.
TEST_F(BonusCycleTest, AcceptedOffersLeaveNothingBehind) {
  const char* env = std::getenv("CW_BONUS_OFFERS");
  const int wanted = env != nullptr ? std::max(3, std::atoi(env)) : 6;
  const int kinds[] = {kBlowing, kCarving, kMelting, kSmoothing};
  std::vector<RVLevelData> offers;
  // The automatic player turns down every third offer: half as many levels again.
  const int levels = wanted + wanted / 2 + 1;
  for (int level = 0; level < levels; ++level) offers.push_back({level, kinds[level % 4]});
  Install(offers);
  StartProcess();
  int accepted = 0;
  std::size_t objectsAtSecond = 0;
  std::size_t keptAtFirst = 0;  // objects kept across loads
  for (int level = 1; level <= levels && accepted < wanted; ++level) {
    ASSERT_EQ(Play(1, 40000), 0) << "level " << level;
    const std::string game = player_->reports().back().bonus;
    const bool took = game != "declined";
    player_.reset();
    ASSERT_TRUE(RunUntil([&] {
      GameManager* gm = GameManager::instance.get();
      Scene* scene = SceneManager::GetActiveScene();
      return gm != nullptr && gm->CurrentLevel == level && scene != nullptr &&
             scene->name() == "Game";
    })) << "back home after level "
        << level;
    int settle = 0;
    RunUntil([&settle] { return ++settle > 3; });
    if (!took) continue;
    ++accepted;
    EXPECT_EQ(FindObjectsOfType<RVGamesCreator>(true).size(), 1u) << "after offer " << accepted;
    const std::size_t objects = Objects(*world_);
    const std::size_t kept = world_->persistentScene().GetRootGameObjects().size();
    if (accepted == 1) keptAtFirst = kept;
    EXPECT_EQ(kept, keptAtFirst) << "objects kept across loads after offer " << accepted;
    std::printf("accepted offer %d (%s): %zu objects, %d tweens, %ld kB resident\n", accepted,
                game.c_str(), objects, TweenManager::Current().activeCount(), ResidentKb());
    if (accepted == 2) {
      objectsAtSecond = objects;
    } else if (accepted > 2) {
      EXPECT_EQ(objects, objectsAtSecond) << "the main scene grew by offer " << accepted;
    }
  }
  EXPECT_EQ(accepted, wanted);
}

TEST_F(BonusCycleTest, AVipLevelAndAnUnplayableEntryOfferNothing) {
  // The VIP level plays before level 2 and shares the stored "Level" of the first.
  FixtureCatalogue catalogue;
  catalogue.vipBefore = {2};
  Install({{0, 0}, {0, 9}, {1, kMelting}}, catalogue);
  StartProcess();
  ASSERT_EQ(Play(2, 20000), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("rvID", 0), 0);
  for (const auto& r : player_->reports()) EXPECT_TRUE(r.bonus.empty()) << r.ToJson();
}

}  // namespace
}  // namespace cw::test
