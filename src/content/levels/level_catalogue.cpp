#include "content/levels/level_catalogue.h"

#include <utility>

#include "content/bonus/bonus_offer.h"
#include "levelflow/game_assets.h"
#include "levelflow/level_kind.h"

namespace cw::content {
namespace {

CatalogueAuthor& Override() {
  static CatalogueAuthor author;
  return author;
}

void ShippedCatalogue(GameAssets& assets) {
  assets.endLevelTitles = {"Candle done!", "Beautiful!", "Well poured!", "So cosy!"};
  // Each registered kind authors its levels and joins both order variants, by type value.
  assets.levelsOrders = {LevelsOrderABTest{}, LevelsOrderABTest{}};
  for (const LevelKind* kind : LevelKinds::All()) {
    if (!kind->inShippedOrder) continue;
    if (kind->author) kind->author(assets);
    for (LevelsOrderABTest& order : assets.levelsOrders) order.levelsOrder.push_back(kind->type);
  }
  for (LevelDataContainer& container : assets.LevelDataContainers) {
    container.rvMiniGameLevelData = BonusGameOffers();
  }
  for (LevelsOrderABTest& order : assets.levelsOrders) {
    order.unlockItemsData.unlockItemsData = {
        UnlockScreenLevelsData{nullptr, nullptr, "NEW ITEM UNLOCKED!", 1, 3},
        UnlockScreenLevelsData{nullptr, nullptr, "NEW ITEM UNLOCKED!", 4, 5},
        UnlockScreenLevelsData{nullptr, nullptr, "NEW ITEM UNLOCKED!", 9, 6},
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
