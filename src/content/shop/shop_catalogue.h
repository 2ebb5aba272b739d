#pragma once
// The three upgrade lines the store sells: fifteen floors, fifteen wallpapers (with matching
// ceilings) and fifteen interior sets, at rising prices.

#include <memory>

#include "meta/store/upgrade_items.h"

namespace cw::content::shop {

inline constexpr int kItemsPerLine = 15;

// Built once; every item's icon, material and template is made in code.
std::shared_ptr<const UpgradeItemsDataHolder> ShopCatalogue();
// Price of item `index` of any line.
int ItemPrice(int index);

}  // namespace cw::content::shop
