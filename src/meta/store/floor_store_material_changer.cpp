/*
 * Applies the current floor upgrade to a set of renderers. While subscribed, a FloorChanged event
 * calls the inherited ApplyCurrentUpgrade, and SetCurrentItems does the floor-specific work from
 * the upgrade manager's item.
 */
#include "meta/store/floor_store_material_changer.h"

#include "framework/components/material_change_utility.h"
#include "meta/store/store_events.h"
#include "meta/store/store_upgrade_manager.h"

namespace cw {

CW_REGISTER_COMPONENT(FloorStoreMaterialChanger);

void FloorStoreMaterialChanger::SetCurrentItems() {
  std::optional<UpgradeItem> item =
      StoreUpgradeManager::Instance().GetCurrentUpgradeItem(UpgradeType::Floor);
  // The item is a variant, so get_if yields null for another kind; then, or without a material,
  // the renderers stay as they are.
  const auto* floor = item ? std::get_if<FloorUpgradeItemData>(&*item) : nullptr;
  if (floor == nullptr || !floor->material) return;
  for (const Ref<Renderer>& renderer : floorRenderers) {
    if (Renderer* r = renderer.get()) {
      qel::render::MaterialChangeUtility::ChangeSharedMaterial(*r, index, floor->material);
    }
  }
}

void FloorStoreMaterialChanger::SubscribeEvents() {
  StoreEvents::FloorChanged.Add(this, &FloorStoreMaterialChanger::ApplyCurrentUpgrade);
}

void FloorStoreMaterialChanger::UnsubscribeEvents() {
  StoreEvents::FloorChanged.Remove(this, &FloorStoreMaterialChanger::ApplyCurrentUpgrade);
}

}  // namespace cw
