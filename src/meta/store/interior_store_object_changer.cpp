/*
 * Keeps one instance of the current interior upgrade under this object. SetCurrentItems swaps the
 * instance and remembers it in currentObject, which ApplyCurrentUpgrade then uses to start its
 * particle effects. While subscribed, InteriorChanged triggers ApplyCurrentUpgrade.
 */
#include "meta/store/interior_store_object_changer.h"

#include "meta/store/store_events.h"
#include "meta/store/store_upgrade_manager.h"
#include "platform/core/scene.h"

namespace cw {

CW_REGISTER_COMPONENT(InteriorStoreObjectChanger);

void InteriorStoreObjectChanger::ApplyCurrentUpgrade() {
  // The base step comes first; the particle systems are then searched under whatever currentObject
  // refers to afterwards.
  WorldStoreItem::ApplyCurrentUpgrade();
  if (GameObject* placed = currentObject.get()) {
    for (ParticleSystem* system : placed->GetComponentsInChildren<ParticleSystem>()) {
      system->Play(false);
    }
  }
}

void InteriorStoreObjectChanger::SetCurrentItems() {
  std::optional<UpgradeItem> item =
      StoreUpgradeManager::Instance().GetCurrentUpgradeItem(UpgradeType::Interior);
  const auto* interior = item ? std::get_if<InteriorUpgradeItemData>(&*item) : nullptr;
  // Tested before the Destroy below, so a missing item or template leaves the piece already placed
  // standing.
  if (interior == nullptr || interior->upgradeTemplate == nullptr) return;
  if (GameObject* previous = currentObject.get()) Destroy(previous);
  GameObject& placed = interior->upgradeTemplate->Instantiate(&transform());
  placed.transform().SetLocalPosition(Vec3(0.0f));
  placed.transform().SetLocalRotation(glm::identity<Quat>());
  currentObject = Ref<GameObject>(placed);
}

void InteriorStoreObjectChanger::SubscribeEvents() {
  StoreEvents::InteriorChanged.Add(this, &InteriorStoreObjectChanger::ApplyCurrentUpgrade);
}

void InteriorStoreObjectChanger::UnsubscribeEvents() {
  StoreEvents::InteriorChanged.Remove(this, &InteriorStoreObjectChanger::ApplyCurrentUpgrade);
}

}  // namespace cw
