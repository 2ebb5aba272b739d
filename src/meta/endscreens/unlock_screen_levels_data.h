#pragma once
// One run of levels that fills the unlock bar and unlocks an item at its end.

#include <memory>
#include <string>
#include <vector>

namespace cw {

class Sprite;

struct UnlockScreenLevelsData {
  std::shared_ptr<Sprite> fillSprite;
  std::shared_ptr<Sprite> unlockSprite;
  std::string unlockText = "NEW ITEM UNLOCKED!";
  int from = 0;
  int howManyLevels = 1;
  std::string itemName;  // what the player gets, shown under its picture

  // 0..100, in whole numbers; a run of 0 or fewer levels counts as one level.
  int GetCurrentPercent(int index) const;
};

struct UnlockItemsDataHolder {
  std::vector<UnlockScreenLevelsData> unlockItemsData;
};

}  // namespace cw
