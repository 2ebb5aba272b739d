#pragma once
// Puts the bought walls' materials into one slot of every wall and ceiling renderer.

#include <vector>

#include "meta/store/world_store_item.h"
#include "platform/render/renderer.h"

namespace cw {

class WallsStoreMaterialSetter : public WorldStoreItem {
  CW_COMPONENT(WallsStoreMaterialSetter)
 public:
  std::vector<Ref<Renderer>> wallsRenderers;
  std::vector<Ref<Renderer>> ceilingRenderers;
  int index = 0;

  void SetCurrentItems() override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
};

}  // namespace cw
