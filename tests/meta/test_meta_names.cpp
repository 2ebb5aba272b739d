/*
 * Pins the literal strings that outlive a build or are looked up by name, so that renaming a class
 * or constant shows up as a failed test rather than as lost settings or changed placements.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <typeindex>

#include "meta/photos/photo_save_and_reload.h"
#include "meta/store/coins_helper.h"
#include "meta/store/store_auto_opener_on_day.h"
#include "meta/store/store_characters_control.h"
#include "meta/store/upgrade_floor_button.h"
#include "meta/store/upgrade_interior.h"
#include "meta/store/upgrade_walls_button.h"

namespace cw {
namespace {

// Names that are data: stored settings keys, a registered framework component, and the
// class names the rewarded placements are made from.
TEST(MetaStoredNames, KeysRegisteredNamesAndPlacementsStayAsStored) {
  EXPECT_EQ("Money", CoinsHelper::kMoneyKey);
  EXPECT_EQ("MoneyText", CoinsHelper::kMoneyTextTag);
  EXPECT_EQ(std::string_view("hasOpenedBefore_StoreAutoOpen"), StoreAutoOpenerOnDay::kOpenedKey);
  // Compared letter for letter, spelling included, because a different key would not find a value
  // saved under this one.
  EXPECT_EQ(std::string_view("chracterIndex"), StoreCharactersControl::kCharacterIndexKey);
  EXPECT_EQ(std::string_view("LastShowedCharacterIndexNo"), StoreCharactersControl::kLastShownKey);
  EXPECT_EQ("Qel_Photo_PhotoSaveAndReload", qel::photo::PhotoSaveAndReload::kClassName);
  // Goes through the registry with the literal name; the cast gives null if that name creates
  // another type.
  EXPECT_NE(nullptr, dynamic_cast<qel::photo::PhotoSaveAndReload*>(
                         ComponentRegistry::Create("Qel_Photo_PhotoSaveAndReload").get()));
  EXPECT_EQ("store_UpgradeFloorButton", UpgradeFloorButton().AdLocation());
  EXPECT_EQ("store_UpgradeInterior", UpgradeInterior().AdLocation());
  EXPECT_EQ("store_UpgradeWallsButton", UpgradeWallsButton().AdLocation());
}

}  // namespace
}  // namespace cw
