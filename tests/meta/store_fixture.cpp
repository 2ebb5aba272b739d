/*
 * Builds the store that the upgrade tests run against. The constructor fills one shared item
 * holder and hands it to a manager, while the room is built only when a test calls BuildRoom.
 * Restart tears down the scene objects and makes a new manager from the same holder, so whatever
 * carries over comes from the saved files. The publisher settings are shared by the whole process,
 * so the destructor loads them again.
 */
#include "store_fixture.h"

#include <string>

#include "framework/saving/main_user_data_saver.h"
#include "platform/io/settings.h"
#include "platform/mesh/mesh_builders.h"
#include "services/publisher/publisher_settings.h"

namespace cw::test {

namespace {

// Each call makes a new material, so two with the same name are still different objects.
std::shared_ptr<Material> Named(const std::string& name) {
  auto m = Material::Create("Standard");
  m->name = name;
  return m;
}

// The templates are static because the holder keeps plain pointers to them; i must be 0 or 1.
const Template& PieceTemplate(int i) {
  static const Template pieces[] = {
      Template("Piece 0", [](GameObject&) {}),
      Template("Piece 1", [](GameObject&) {}),
  };
  return pieces[i];
}

// The trim takes slot 0 and the given look slot 1, the slot that the room's items change.
MeshRenderer& TwoSlotRenderer(const std::string& name, const std::shared_ptr<Material>& look) {
  GameObject& go = GameObject::Create(name);
  go.AddComponent<MeshFilter>().SetSharedMesh(meshes::Box());
  MeshRenderer& r = go.AddComponent<MeshRenderer>();
  r.SetSharedMaterials({Named(name + " trim"), look});
  return r;
}

}  // namespace

StoreTest::~StoreTest() {
  vorn::PublisherSettings::Current() = vorn::PublisherSettings::Load();
}

StoreTest::StoreTest() {
  // Rewarded purchases pay at once, as with the game's ads switched off.
  vorn::PublisherSettings::Current().adsMode = vorn::AdsMode::Off;
  qel::game::MainUserDataSaver::CreateDirectoryIfNotExists();
  holder_ = std::make_shared<UpgradeItemsDataHolder>();
  for (int i = 0; i < 3; ++i) {
    FloorUpgradeItemData floor;
    floor.metadata.coin = 100 * (i + 1);
    floor.material = Named("floor " + std::to_string(i));
    holder_->groundUpgrades.push_back(floor);
    WallsUpgradeItemData walls;
    walls.metadata.coin = 100 * (i + 1);
    walls.wallsMaterial = Named("walls " + std::to_string(i));
    walls.ceilingMaterial = Named("ceiling " + std::to_string(i));
    holder_->wallUpgrades.push_back(walls);
  }
  for (int i = 0; i < 2; ++i) {
    InteriorUpgradeItemData interior;
    interior.metadata.coin = 100 * (i + 1);
    // A pointer to a static template, so it stays valid for the holder's whole life.
    interior.upgradeTemplate = &PieceTemplate(i);
    holder_->interiorUpgrades.push_back(interior);
  }
  MakeManager();
}

void StoreTest::MakeManager() {
  world().BeginConstruction();
  manager_ = &GameObject::Create("Store").AddComponent<StoreUpgradeManager>();
  // Set before construction ends, so the manager has its items by then.
  manager_->upgradeItemsDataHolder = holder_;
  world().EndConstruction();
}

void StoreTest::BuildRoom() {
  authoredFloor_ = Named("authored floor");
  world().BeginConstruction();
  floor_ = Ref<MeshRenderer>(TwoSlotRenderer("Floor", authoredFloor_));
  wall_ = Ref<MeshRenderer>(TwoSlotRenderer("Wall", Named("authored wall")));
  ceiling_ = Ref<MeshRenderer>(TwoSlotRenderer("Ceiling", Named("authored ceiling")));
  GameObject& room = GameObject::Create("Room");
  auto& floorItem = room.AddComponent<FloorStoreMaterialChanger>();
  floorItem.floorRenderers = {Ref<Renderer>(floor_.get())};
  // Selects the look slot and leaves the trim in slot 0 alone.
  floorItem.index = 1;
  auto& wallsItem = room.AddComponent<WallsStoreMaterialSetter>();
  wallsItem.wallsRenderers = {Ref<Renderer>(wall_.get())};
  wallsItem.ceilingRenderers = {Ref<Renderer>(ceiling_.get())};
  wallsItem.index = 1;
  interior_ = Ref<InteriorStoreObjectChanger>(
      GameObject::Create("Interior").AddComponent<InteriorStoreObjectChanger>());
  world().EndConstruction();
  Frames(1);
}

// The room is not rebuilt here: a test that needs it calls BuildRoom again, and references taken
// from manager() or the room before this call are no longer valid.
void StoreTest::Restart() {
  // Searching by name until nothing is found also removes duplicates. It relies on a destroyed
  // object no longer being found, or the inner loop would not end.
  for (const char* name : {"Store", "Room", "Floor", "Wall", "Ceiling", "Interior"}) {
    while (GameObject* go = FindGameObject(name)) Destroy(go);
  }
  Frames(1);
  // Closed before the new manager is made, so that settings are read from the file again.
  PlayerPrefs::Close();
  MakeManager();
}

}  // namespace cw::test
