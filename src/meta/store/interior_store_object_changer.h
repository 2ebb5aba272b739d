#pragma once
// Places the bought interior piece (a template) under its own object, replacing the last one.

#include "meta/store/world_store_item.h"

namespace cw {

class InteriorStoreObjectChanger : public WorldStoreItem {
  CW_COMPONENT(InteriorStoreObjectChanger)
 public:
  Ref<GameObject> currentObject;

  void ApplyCurrentUpgrade() override;
  void SetCurrentItems() override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
};

}  // namespace cw
