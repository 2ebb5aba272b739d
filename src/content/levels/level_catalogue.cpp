/*
 * Fills GameAssets through a replacement function if one has been set, and otherwise with the
 * shipped titles, level order and unlock screens. AuthorCatalogue looks at the stored function
 * when it runs, so SetCatalogueAuthor affects later calls and not a catalogue already written.
 */
#include "content/levels/level_catalogue.h"

#include <utility>

#include "content/levels/wax_mold_catalogue.h"
#include "levelflow/game_assets.h"

namespace cw::content {
namespace {

// Returns a reference so that the setter can assign through it. The static is built on first use,
// whatever the initialisation order.
CatalogueAuthor& Override() {
  static CatalogueAuthor author;
  return author;
}

void ShippedCatalogue(GameAssets& assets) {
  assets.endLevelTitles = {"Candle done!", "Beautiful!", "Well poured!", "So cosy!"};
  // Each playable level type adds itself to both order variants.
  assets.levelsOrders = {LevelsOrderABTest{}, LevelsOrderABTest{}};
  AuthorWaxMoldLevels(assets);
  for (LevelsOrderABTest& order : assets.levelsOrders) {
    order.levelsOrder.push_back(LevelType::WaxMoldCandle);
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
