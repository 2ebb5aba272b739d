#pragma once
// A store to test against: a manager with three short upgrade lines (floor 3, interior 2,
// walls 3 items; prices rising by 100) and a room whose renderers the lines change.

#include <memory>

#include "meta/store/floor_store_material_changer.h"
#include "meta/store/interior_store_object_changer.h"
#include "meta/store/store_upgrade_manager.h"
#include "meta/store/walls_store_material_setter.h"
#include "platform/core/scene.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "support/world_fixture.h"

namespace cw::test {

class StoreTest : public WorldTest {
 protected:
  StoreTest();
  ~StoreTest() override;

  StoreUpgradeManager& manager() { return *manager_; }
  // Builds the room: a floor, a wall and a ceiling renderer with two slots each (the line
  // changes slot 1), and the interior anchor.
  void BuildRoom();
  // Destroys the manager and the room and forgets the stored settings connection, as a
  // restart would; the files stay.
  void Restart();

  std::shared_ptr<UpgradeItemsDataHolder> holder_;
  StoreUpgradeManager* manager_ = nullptr;
  Ref<MeshRenderer> floor_;
  Ref<MeshRenderer> wall_;
  Ref<MeshRenderer> ceiling_;
  Ref<InteriorStoreObjectChanger> interior_;
  std::shared_ptr<Material> authoredFloor_;

 private:
  void MakeManager();
};

}  // namespace cw::test
