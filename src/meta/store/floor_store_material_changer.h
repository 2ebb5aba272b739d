#pragma once
// Puts the bought floor's material into one slot of every floor renderer.

#include <vector>

#include "meta/store/world_store_item.h"
#include "platform/render/renderer.h"

namespace cw {

class FloorStoreMaterialChanger : public WorldStoreItem {
  CW_COMPONENT(FloorStoreMaterialChanger)
 public:
  std::vector<Ref<Renderer>> floorRenderers;
  int index = 0;

  void SetCurrentItems() override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
};

}  // namespace cw
