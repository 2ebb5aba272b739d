/*
 * Turns one stored number per upgrade line into items, and advances that number on a purchase. The
 * number is the index of the last bought item, so the next item is at level + 1 and a line is full
 * once level + 1 reaches its length. Upgrade writes the record before it raises any event, because
 * listeners read the new level back from the record. Entering and leaving the store switches the
 * camera priority and raises an event of its own.
 */
#include "meta/store/store_upgrade_manager.h"

#include <algorithm>
#include <string>

#include "framework/saving/user_data_controller.h"
#include "meta/read_record.h"
#include "meta/store/store_events.h"
#include "meta/store/upgrade_save_data.h"
#include "platform/base/log.h"

namespace cw {

CW_REGISTER_COMPONENT(StoreUpgradeManager);

namespace {

bool IsLine(UpgradeType type) {
  return type == UpgradeType::Floor || type == UpgradeType::Interior || type == UpgradeType::Walls;
}

}  // namespace

int StoreUpgradeManager::LineLength(UpgradeType upgradeType) const {
  // Without a data holder each line has length 0, which IsLineFull treats as full, so Upgrade
  // refuses it.
  return upgradeItemsDataHolder ? upgradeItemsDataHolder->LineLength(upgradeType) : 0;
}

bool StoreUpgradeManager::Upgrade(UpgradeType upgradeType) {
  if (!IsLine(upgradeType)) {
    Debug::LogError("Upgrade: upgradeType " + std::to_string(static_cast<int>(upgradeType)) +
                        " is not an upgrade line",
                    this);
    return false;
  }
  if (IsLineFull(upgradeType)) {
    Debug::LogWarning("Upgrade: the line is already full", this);
    return false;
  }
  // A record that exists but cannot be read is never replaced by a fresh one.
  std::optional<UpgradeSaveData> stored = TryReadRecord<UpgradeSaveData>();
  if (!stored) return false;
  UpgradeSaveData& save = *stored;
  auto it = save.upgradeLevels.find(upgradeType);
  // A line with no entry starts at 0 and a stored 0 becomes 1. A stored -5 would give -4, which is
  // raised to 0, the first item.
  const int next = it == save.upgradeLevels.end() ? 0 : std::max(it->second + 1, 0);
  save.upgradeLevels[upgradeType] = next;
  // Only the local copy has changed so far, so a failed save leaves the progress as it was and no
  // event is raised.
  if (!qel::data::UserDataController::SaveData(save)) {
    Debug::LogError("Upgrade: the upgrade could not be stored", this);
    return false;
  }
  switch (upgradeType) {
    case UpgradeType::Walls:
      ApplyUpgradesToWall();
      break;
    case UpgradeType::Interior:
      ApplyUpgradesToInterior();
      break;
    case UpgradeType::Floor:
      ApplyUpgradesToFloor();
      break;
    case UpgradeType::None:
      break;
  }
  StoreEvents::SomethingUpgraded.Invoke();
  return true;
}

int StoreUpgradeManager::GetUpgradeLevel(UpgradeType upgradeType) const {
  const std::optional<UpgradeSaveData> save = TryReadRecord<UpgradeSaveData>();
  if (!save) return -1;
  auto it = save->upgradeLevels.find(upgradeType);
  // Negative stored values are read as -1, so callers can add 1 and get a valid first index.
  return it == save->upgradeLevels.end() ? -1 : std::max(it->second, -1);
}

std::optional<UpgradeItem> StoreUpgradeManager::GetUpgradeItem(UpgradeType upgradeType,
                                                               int index) const {
  const int count = LineLength(upgradeType);
  if (index < 0 || count == 0) return std::nullopt;
  // Two limits apply: the reported level may equal the length, the item index may not. In a line
  // of 15, index 14 gives item 14 with CurrentLevel 14, while index 15 gives item 14 again with
  // CurrentLevel 15.
  const int level = std::min(index, count);
  std::optional<UpgradeItem> item =
      upgradeItemsDataHolder->ItemAt(upgradeType, std::min(level, count - 1));
  if (!item) return std::nullopt;
  // ItemAt returned a copy, so these writes do not reach the shared holder.
  MetadataOf(*item).CurrentLevel = level;
  MetadataOf(*item).TotalUpgrade = count;
  return item;
}

std::optional<UpgradeItem> StoreUpgradeManager::GetCurrentUpgradeItem(
    UpgradeType upgradeType) const {
  // With nothing bought the level is -1, which GetUpgradeItem answers with nullopt.
  return GetUpgradeItem(upgradeType, GetUpgradeLevel(upgradeType));
}

std::optional<UpgradeItemMetadata> StoreUpgradeManager::GetNextUpgradeMetadata(
    UpgradeType upgradeType) const {
  std::optional<UpgradeItem> item = GetUpgradeItem(upgradeType, GetUpgradeLevel(upgradeType) + 1);
  if (!item) return std::nullopt;
  return MetadataOf(*item);
}

bool StoreUpgradeManager::IsLineFull(UpgradeType upgradeType) const {
  const int count = LineLength(upgradeType);
  // A line of 15 is full at level 14. An empty line counts as full, so nothing can be bought from
  // it.
  return count == 0 || GetUpgradeLevel(upgradeType) + 1 >= count;
}

void StoreUpgradeManager::OnChangeToStore() {
  if (VirtualCamera* camera = storeCamera.get()) camera->priority = kStoreCameraOnPriority;
  StoreEvents::EnteredStore.Invoke();
}

void StoreUpgradeManager::OnReturnFromStore() {
  // The priority returns to a fixed 0, not to the value it had before the store was opened.
  if (VirtualCamera* camera = storeCamera.get()) camera->priority = 0;
  StoreEvents::ExitedStore.Invoke();
}

// The three Apply methods only announce the change; listeners look up the current item themselves.
void StoreUpgradeManager::ApplyUpgradesToFloor() {
  StoreEvents::FloorChanged.Invoke();
}

void StoreUpgradeManager::ApplyUpgradesToInterior() {
  StoreEvents::InteriorChanged.Invoke();
}

void StoreUpgradeManager::ApplyUpgradesToWall() {
  StoreEvents::WallsChanged.Invoke();
}

}  // namespace cw
