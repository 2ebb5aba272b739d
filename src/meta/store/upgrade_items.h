#pragma once
// The authored upgrade lines of the shop room: what each item costs, its icon, and what it
// puts into the room.

#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "meta/store/upgrade_type.h"

namespace cw {

class Material;
class Template;
struct Sprite;

struct UpgradeItemMetadata {
  std::shared_ptr<Sprite> icon;
  int coin = 100;
  // Filled in by the look-up: the item's place in its line and the line's length.
  int CurrentLevel = 0;
  int TotalUpgrade = 0;
};

struct FloorUpgradeItemData {
  UpgradeItemMetadata metadata;
  std::shared_ptr<Material> material;
};

struct InteriorUpgradeItemData {
  UpgradeItemMetadata metadata;
  const Template* upgradeTemplate = nullptr;
};

struct WallsUpgradeItemData {
  UpgradeItemMetadata metadata;
  std::shared_ptr<Material> wallsMaterial;
  std::shared_ptr<Material> ceilingMaterial;
};

// One item of any line.
using UpgradeItem =
    std::variant<FloorUpgradeItemData, InteriorUpgradeItemData, WallsUpgradeItemData>;

const UpgradeItemMetadata& MetadataOf(const UpgradeItem& item);
UpgradeItemMetadata& MetadataOf(UpgradeItem& item);

struct UpgradeItemsDataHolder {
  std::vector<InteriorUpgradeItemData> interiorUpgrades;
  std::vector<FloorUpgradeItemData> groundUpgrades;
  std::vector<WallsUpgradeItemData> wallUpgrades;

  // Authoring aid: every line becomes 15 copies of its first item (an empty line stays empty).
  void Create15FromFirst();
  // Number of items in the line of `type` (0 for None).
  int LineLength(UpgradeType type) const;
  // A copy of item `index` of the line; nullopt for None or an index outside the line.
  std::optional<UpgradeItem> ItemAt(UpgradeType type, int index) const;
};

}  // namespace cw
