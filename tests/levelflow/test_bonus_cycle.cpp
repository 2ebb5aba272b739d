// The bonus games between levels, played through the whole cycle.

#include <gtest/gtest.h>

#include "bonus/rv_game_type.h"
#include "bonus/rv_games_creator.h"
#include "content/levels/level_catalogue.h"
#include "levelflow/cycle_harness.h"
#include "levelflow/game_assets.h"
#include "levelflow/game_manager.h"
#include "platform/core/scene.h"
#include "platform/io/settings.h"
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
