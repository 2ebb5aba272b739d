#include "content/levels/level_catalogue.h"

#include <utility>

#include "levelflow/game_assets.h"

namespace cw::content {
namespace {

CatalogueAuthor& Override() {
  static CatalogueAuthor author;
  return author;
}

void ShippedCatalogue(GameAssets& assets) {
  assets.endLevelTitles = {"Candle done!", "Beautiful!", "Well poured!", "So cosy!"};
  // No level type is playable yet: both order variants are empty, and the
  // session controller says so on screen. Each level type adds itself to these.
  assets.levelsOrders = {LevelsOrderABTest{}, LevelsOrderABTest{}};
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
