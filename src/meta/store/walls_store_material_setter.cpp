/*
 * Repaints the walls and ceiling from the current item of the walls line. WallsChanged calls the
 * inherited ApplyCurrentUpgrade, which comes back to SetCurrentItems here and then plays the
 * particles.
 */
#include "meta/store/walls_store_material_setter.h"

#include "framework/components/material_change_utility.h"
#include "meta/store/store_events.h"
#include "meta/store/store_upgrade_manager.h"

namespace cw {

CW_REGISTER_COMPONENT(WallsStoreMaterialSetter);

namespace {

void SetAll(const std::vector<Ref<Renderer>>& renderers, int index,
            const std::shared_ptr<Material>& material) {
  // An item without this material leaves the renderers as they are, so an upgrade can change the
  // walls alone or the ceiling alone.
  if (!material) return;
  for (const Ref<Renderer>& renderer : renderers) {
    if (Renderer* r = renderer.get()) {
      qel::render::MaterialChangeUtility::ChangeSharedMaterial(*r, index, material);
    }
  }
}

}  // namespace

void WallsStoreMaterialSetter::SetCurrentItems() {
  std::optional<UpgradeItem> item =
      StoreUpgradeManager::Instance().GetCurrentUpgradeItem(UpgradeType::Walls);
  const auto* walls = item ? std::get_if<WallsUpgradeItemData>(&*item) : nullptr;
  // With nothing bought there is no item, and the room keeps the materials it already has.
  if (walls == nullptr) return;
  SetAll(wallsRenderers, index, walls->wallsMaterial);
  SetAll(ceilingRenderers, index, walls->ceilingMaterial);
}

void WallsStoreMaterialSetter::SubscribeEvents() {
  StoreEvents::WallsChanged.Add(this, &WallsStoreMaterialSetter::ApplyCurrentUpgrade);
}

void WallsStoreMaterialSetter::UnsubscribeEvents() {
  // Names the same object and method as SubscribeEvents, so that the two calls stay a pair.
  StoreEvents::WallsChanged.Remove(this, &WallsStoreMaterialSetter::ApplyCurrentUpgrade);
}

}  // namespace cw
