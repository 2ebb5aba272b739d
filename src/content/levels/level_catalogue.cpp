#include "content/levels/level_catalogue.h"

#include <utility>

#include "content/hud/hud_icons.h"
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
  for (LevelsOrderABTest& order : assets.levelsOrders) {
    // Each run of levels unlocks a stand of the stand bar: its icon and its name.
    order.unlockItemsData.unlockItemsData = {
        UnlockScreenLevelsData{nullptr, HudIcons::Stand(StandType::Stand6), "NEW ITEM UNLOCKED!", 1,
                               3, "SAUCER STAND"},
        UnlockScreenLevelsData{nullptr, HudIcons::Stand(StandType::Stand7), "NEW ITEM UNLOCKED!", 4,
                               5, "BLOCK STAND"},
        UnlockScreenLevelsData{nullptr, HudIcons::Stand(StandType::Stand8), "NEW ITEM UNLOCKED!", 9,
                               6, "STONE STAND"},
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
