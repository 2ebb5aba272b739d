#pragma once
// Owns the upgrade lines and the bought progress of the shop room. The progress is read from
// its record at every look-up, so the room, the buttons and the file never disagree.

#include <memory>
#include <optional>

#include "framework/patterns/singleton_mono.h"
#include "meta/store/upgrade_items.h"
#include "meta/store/upgrade_type.h"
#include "platform/camrig/camrig.h"
#include "platform/core/ref.h"

namespace cw {

class StoreUpgradeManager : public qel::patterns::SingletonMono<StoreUpgradeManager> {
  CW_COMPONENT(StoreUpgradeManager)
 public:
  static constexpr int kStoreCameraOnPriority = 1000;

  // The view of the store; raised above every other camera while the store is open.
  Ref<VirtualCamera> storeCamera;
  std::shared_ptr<const UpgradeItemsDataHolder> upgradeItemsDataHolder;

  // Buys the next item of the line: stores the new level, then raises the line's event and
  // SomethingUpgraded. Refuses (false, logged, nothing stored or raised) a type other than
  // Floor, Interior and Walls, a full line, and a record that could not be stored.
  bool Upgrade(UpgradeType upgradeType);
  // Index of the last item bought in the line, -1 when none was.
  int GetUpgradeLevel(UpgradeType upgradeType) const;
  // Item `index` of the line, as a copy, with CurrentLevel = min(index, length) and
  // TotalUpgrade = length. An index past the end gives the last item (the line stays full);
  // nullopt for a negative index, None and an empty line.
  std::optional<UpgradeItem> GetUpgradeItem(UpgradeType upgradeType, int index) const;
  // The item the room shows, nullopt when nothing was bought.
  std::optional<UpgradeItem> GetCurrentUpgradeItem(UpgradeType upgradeType) const;
  // The next item to buy (CurrentLevel = bought so far, TotalUpgrade = line length; a full
  // line reports its length as CurrentLevel).
  std::optional<UpgradeItemMetadata> GetNextUpgradeMetadata(UpgradeType upgradeType) const;
  bool IsLineFull(UpgradeType upgradeType) const;

  void OnChangeToStore();
  void OnReturnFromStore();

  static void ApplyUpgradesToFloor();
  static void ApplyUpgradesToInterior();
  static void ApplyUpgradesToWall();

 private:
  int LineLength(UpgradeType upgradeType) const;
};

}  // namespace cw
