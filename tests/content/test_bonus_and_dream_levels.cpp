// The shipped levels that offer a bonus game or dream, against the shipped level order.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "bonus/rv_game_type.h"
#include "content/content.h"
#include "content/dreams/dream_scenes.h"
#include "content/levels/level_catalogue.h"
#include "levelflow/game_assets.h"
#include "platform/core/scene.h"
#include "support/world_fixture.h"
#include "waxmold/dreams/dream_type.h"

namespace cw::test {
namespace {

class ShippedBonusLevelsTest : public WorldTest {
 protected:
  ShippedBonusLevelsTest() {
    content::RegisterAll();
    assets_ = &GameObject::Create("Assets").AddComponent<GameAssets>();
    content::AuthorCatalogue(*assets_);
  }
  GameAssets* assets_ = nullptr;
};

// Only a wax-mold level lights its candle through the dream changer; a dream named on any other
// level is never seen. Both order variants put the dreams on wax-mold levels.
TEST_F(ShippedBonusLevelsTest, TheDreamLevelsAreWaxMoldLevelsOfEveryShippedOrder) {
  const std::vector<LoadDreamSceneData> dreams = content::DreamLevels();
  ASSERT_FALSE(dreams.empty());
  ASSERT_FALSE(assets_->levelsOrders.empty());
  std::set<int> types;
  for (const LoadDreamSceneData& dream : dreams) {
    EXPECT_TRUE(SceneManager::IsRegistered(dream.GetSceneName())) << dream.level;
    types.insert(static_cast<int>(dream.dreamType));
    for (const LevelsOrderABTest& variant : assets_->levelsOrders) {
      const auto& order = variant.levelsOrder;
      ASSERT_FALSE(order.empty());
      EXPECT_EQ(order[static_cast<std::size_t>(dream.level) % order.size()],
                LevelType::WaxMoldCandle)
          << "the dream on level index " << dream.level;
    }
  }
  EXPECT_EQ(types.size(), 3u) << "every dream scene is used";
  // One of them within the first twenty levels, so a short run sees a dream.
  EXPECT_LT(dreams.front().level, 20);
}

// The automatic player takes two offers of three: over thirty levels the offers it takes name
// every bonus game, and no offer falls on a level that dreams.
TEST_F(ShippedBonusLevelsTest, ThirtyLevelsOfferEveryBonusGameAndNoneOnADream) {
  std::set<int> dreamLevels;
  for (const LoadDreamSceneData& dream : content::DreamLevels()) dreamLevels.insert(dream.level);
  for (const LevelDataContainer& container : assets_->LevelDataContainers) {
    std::set<int> taken;
    int answered = 0;
    for (const RVLevelData& offer : container.rvMiniGameLevelData) {
      EXPECT_TRUE(IsRVGameType(offer.rvGameType)) << offer.level;
      EXPECT_TRUE(
          SceneManager::IsRegistered(RVGameTypeName(static_cast<RVGameType>(offer.rvGameType))));
      EXPECT_EQ(dreamLevels.count(offer.level), 0u)
          << "an offer on the dream level " << offer.level;
      if (offer.level >= 29) continue;
      if (answered++ % 3 != 2) taken.insert(offer.rvGameType);
    }
    EXPECT_EQ(taken.size(), 4u);
  }
}

}  // namespace
}  // namespace cw::test
