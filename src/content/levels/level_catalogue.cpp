#include "content/levels/level_catalogue.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "content/bonus/bonus_offer.h"
#include "content/hud/hud_icons.h"
#include "levelflow/game_assets.h"
#include "levelflow/level_kind.h"

namespace cw::content {
namespace {

// Returns a reference so that the setter can assign through it. The static is built on first use,
// whatever the initialisation order.
CatalogueAuthor& Override() {
  static CatalogueAuthor author;
  return author;
}

void ShippedCatalogue(GameAssets& assets) {
  // Every kind shares the list: no title speaks of one way of making a candle.
  assets.endLevelTitles = {"Candle done!", "Beautiful!", "Lovely work!", "So cosy!"};
  assets.levelsOrders = {LevelsOrderABTest{}, LevelsOrderABTest{}};
  // Three wax-mold levels to learn the pouring, then rounds of every other kind once followed
  // by a wax-mold level (the second variant plays the other kinds in reverse).
  std::vector<LevelType> others;
  bool wax = false;
  for (const LevelKind* kind : LevelKinds::All()) {
    if (!kind->inShippedOrder) continue;
    if (kind->author) kind->author(assets);
    if (kind->type == LevelType::WaxMoldCandle) {
      wax = true;
    } else {
      others.push_back(kind->type);
    }
  }
  for (std::size_t v = 0; v < assets.levelsOrders.size(); ++v) {
    std::vector<LevelType> round = others;
    if (v % 2 == 1) std::reverse(round.begin(), round.end());
    std::vector<LevelType>& order = assets.levelsOrders[v].levelsOrder;
    if (wax) order.assign(3, LevelType::WaxMoldCandle);
    for (int r = 0; r < 2 && !round.empty(); ++r) {
      order.insert(order.end(), round.begin(), round.end());
      if (wax) order.push_back(LevelType::WaxMoldCandle);
    }
  }
  for (LevelDataContainer& container : assets.LevelDataContainers) {
    container.rvMiniGameLevelData = BonusGameOffers();
  }
  for (LevelsOrderABTest& order : assets.levelsOrders) {
    // Each run of levels unlocks a stand of the stand bar: its icon (dark on the bar while the
    // run fills it) and its name.
    order.unlockItemsData.unlockItemsData = {
        UnlockScreenLevelsData{HudIcons::Stand(StandType::Stand6),
                               HudIcons::Stand(StandType::Stand6), "NEW ITEM UNLOCKED!", 1, 3,
                               "SAUCER STAND"},
        UnlockScreenLevelsData{HudIcons::Stand(StandType::Stand7),
                               HudIcons::Stand(StandType::Stand7), "NEW ITEM UNLOCKED!", 4, 5,
                               "BLOCK STAND"},
        UnlockScreenLevelsData{HudIcons::Stand(StandType::Stand8),
                               HudIcons::Stand(StandType::Stand8), "NEW ITEM UNLOCKED!", 9, 6,
                               "STONE STAND"},
    };
  }
}

}  // namespace

void AuthorCatalogue(GameAssets& assets) {
  if (Override()) {
    Override()(assets);
  } else {
    ShippedCatalogue(assets);
  }
}

void SetCatalogueAuthor(CatalogueAuthor author) {
  Override() = std::move(author);
}

}  // namespace cw::content
