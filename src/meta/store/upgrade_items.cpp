/*
 * Gives access to three differently typed upgrade lines through one variant type. LineLength and
 * ItemAt choose the vector by line, and MetadataOf reaches the metadata whichever item type the
 * variant holds.
 */
#include "meta/store/upgrade_items.h"

namespace cw {

namespace {

template <class Item>
void RepeatFirst(std::vector<Item>& line, int count) {
  if (line.empty()) return;
  // The new vector is complete before it replaces the old one, so line.front() stays valid while
  // it is copied. Later items are lost: a line of 3 becomes 15 copies of the first.
  line = std::vector<Item>(static_cast<std::size_t>(count), line.front());
}

template <class Item>
std::optional<UpgradeItem> At(const std::vector<Item>& line, int index) {
  if (index < 0 || index >= static_cast<int>(line.size())) return std::nullopt;
  return UpgradeItem(line[static_cast<std::size_t>(index)]);
}

}  // namespace

// The reference points into the item, so it must not outlive it. The explicit return type keeps
// the lambda from returning a copy.
const UpgradeItemMetadata& MetadataOf(const UpgradeItem& item) {
  return std::visit([](const auto& i) -> const UpgradeItemMetadata& { return i.metadata; }, item);
}

UpgradeItemMetadata& MetadataOf(UpgradeItem& item) {
  return std::visit([](auto& i) -> UpgradeItemMetadata& { return i.metadata; }, item);
}

void UpgradeItemsDataHolder::Create15FromFirst() {
  RepeatFirst(interiorUpgrades, 15);
  RepeatFirst(groundUpgrades, 15);
  RepeatFirst(wallUpgrades, 15);
}

int UpgradeItemsDataHolder::LineLength(UpgradeType type) const {
  switch (type) {
    case UpgradeType::Floor:
      return static_cast<int>(groundUpgrades.size());
    case UpgradeType::Interior:
      return static_cast<int>(interiorUpgrades.size());
    case UpgradeType::Walls:
      return static_cast<int>(wallUpgrades.size());
    case UpgradeType::None:
      break;
  }
  return 0;
}

std::optional<UpgradeItem> UpgradeItemsDataHolder::ItemAt(UpgradeType type, int index) const {
  switch (type) {
    case UpgradeType::Floor:
      return At(groundUpgrades, index);
    case UpgradeType::Interior:
      return At(interiorUpgrades, index);
    case UpgradeType::Walls:
      return At(wallUpgrades, index);
    case UpgradeType::None:
      break;
  }
  return std::nullopt;
}

}  // namespace cw
