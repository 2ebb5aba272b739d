/*
 * Supplies a complete small level kind for the level flow tests: a candle scene whose button wins
 * the level, the catalogue that lists its levels, and a player that taps the button. Installing
 * the fixture registers the kind and hands over an author function, which fills the game assets
 * and the lists kept here when it is called. Choosing a level then sets the one shared level
 * template, and the settings step takes marks and colour from the list entry at the level's index.
 */
#include "levelflow/fixture_level.h"

#include <memory>
#include <string>

#include "common/scene_kit.h"
#include "content/levels/level_catalogue.h"
#include "content/shop/shop_pieces.h"
#include "framework/ui/ui_kit.h"
#include "levelflow/game_assets.h"
#include "levelflow/game_manager.h"
#include "levelflow/level_data.h"
#include "levelflow/level_kind.h"
#include "levelflow/level_services.h"
#include "meta/photos/end_level_render_camera.h"
#include "platform/camrig/camrig.h"
#include "platform/core/scene.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/render/camera.h"

namespace cw::test {
namespace {

// A candle on a plate, a view of it and the end-of-level photo view under that view.
void BuildCandleSet(GameObject& root) {
  GameObject& set = GameObject::Create("Fixture Set", &root.transform());
  // The plate is 0.08 thick and centred at 0.04, so its top is at 0.08, the height at which the
  // stand is placed.
  content::shop::Part(set, "Plate", meshes::Cylinder(0.6f, 0.08f, 32),
                      content::LitMaterial(Color(0.98f, 0.94f, 0.88f, 1), 0.4f), Vec3(0, 0.04f, 0));
  const GameManager* gm = GameManager::instance.get();
  // Without a game manager the set is built as for level 0, so the template can also be
  // instantiated on its own.
  const int level = gm != nullptr ? gm->CurrentLevel : 0;
  static const Color waxes[] = {{0.96f, 0.56f, 0.58f, 1},
                                {0.62f, 0.78f, 0.98f, 1},
                                {0.99f, 0.84f, 0.48f, 1},
                                {0.70f, 0.86f, 0.62f, 1},
                                {0.84f, 0.70f, 0.96f, 1}};
  GameObject& stand = GameObject::Create("Stand", &set.transform());
  stand.transform().SetLocalPosition(Vec3(0, 0.08f, 0));
  // The colours repeat after five levels: level 7 gets index 2. The divisor has to match the
  // length of the colour list.
  content::shop::BuildPhotoCandle(stand, waxes[level % 5], level);

  GameObject& view = GameObject::Create("Fixture View", &root.transform());
  view.transform().SetPosition(Vec3(0, 1.5f, -2.8f));
  view.transform().LookAt(Vec3(0, 0.8f, 0));
  VirtualCamera& vcam = view.AddComponent<VirtualCamera>();
  vcam.priority = 20;
  vcam.lens.fieldOfView = 45.0f;

  GameObject& marker = GameObject::Create("End Level Render Camera", &root.transform());
  GameObject& markerView = GameObject::Create("End Level View", &marker.transform());
  Camera& lens = markerView.AddComponent<Camera>();
  lens.fieldOfView = 40.0f;
  // The photo camera is disabled and its object inactive, so it draws nothing while the level is
  // played; the marker component holds the reference to it.
  lens.SetEnabled(false);
  markerView.SetActive(false);
  marker.AddComponent<EndLevelRenderCamera>().cameraObject = Ref<GameObject>(markerView);
}

// The level component is added first because the button's callback needs it. The canvas and button
// names are also the path by which the automatic player finds the candle, so they must change
// together.
const Template kFixtureLevel("Fixture Level", [](GameObject& root) {
  root.AddComponent<FixtureLevel>();
  BuildCandleSet(root);
  GameObject& canvas = uikit::CanvasRoot("Fixture Canvas", 20, &root.transform());
  Ref<FixtureLevel> level(*root.GetComponent<FixtureLevel>());
  uikit::AddButton("Fixture Candle", canvas.transform(), {400, 400}, {0, 0}, "TAP", uikit::kWax,
                   [level] {
                     // The reference is tested at the time of the tap, so a tap that comes after
                     // the level has gone does nothing.
                     if (level) level->OnTapped();
                   });
});

// Keeps the marks templates until the program ends, because the catalogue holds plain pointers to
// them. Each is allocated separately, so growing the vector does not move those already handed
// out.
std::vector<std::unique_ptr<Template>>& Owned() {
  static std::vector<std::unique_ptr<Template>> templates;
  return templates;
}

// Makes a template that carries marks and nothing to play; the level object itself comes from the
// shared level template.
const Template* Marks(const std::string& name, MoldType mold, SpecialLevels special) {
  Owned().push_back(std::make_unique<Template>(name, [mold, special](GameObject& root) {
    FixtureMarks& marks = root.AddComponent<FixtureMarks>();
    marks.mold = mold;
    marks.special = special;
  }));
  return Owned().back().get();
}

}  // namespace

// The counter does not block a repeat, so two taps report two wins. The scores 100, 100 and 50
// make three stars, as creativity gains 50 when stored.
void FixtureLevel::OnTapped() {
  ++wins;
  LevelServices::Win(StarsUiData(100, 100, 50), 100);
}

namespace {

// The fixture's own authored lists (the VIP ones are GameAssets' containers).
struct FixtureLists {
  // Both lists are read with the same index, so they must be filled together.
  std::vector<const Template*> levels;
  std::vector<int> colours;
};

FixtureLists& Lists() {
  static FixtureLists lists;
  return lists;
}

// Any regular level uses the same template; they differ only in the list entry that the settings
// step reads. A failed pick is passed on with no template set.
bool Choose(LevelData& level, GameAssets&) {
  if (!level.PickFromCounter("fixture levels", Lists().levels.size())) return false;
  level.levelTemplate = &kFixtureLevel;
  return true;
}

bool ChooseVip(LevelData& level, GameAssets&) {
  level.levelTemplate = &kFixtureLevel;
  return true;
}

// An index past the end fails with a message instead of reading outside the list, and a negative
// one does too, as it turns into a huge unsigned number. With three regular levels, index 3 fails.
bool Settings(LevelData& level, GameAssets& assets, SessionHudPort*, ColourOffer& offer) {
  const bool vip = LevelData::isThatAnRvLevel;
  const std::vector<const Template*>& levels = vip ? assets.Rvlevels() : Lists().levels;
  const auto i = static_cast<std::size_t>(level.levelIndex);
  if (i >= levels.size()) return level.Fail("the fixture has no level " + std::to_string(i));
  level.TakeMarksOf(levels[i], true);
  // A single colour is offered: VIP levels get 3, regular level i gets i.
  offer.candidates = {vip ? 3 : Lists().colours[i]};
  return true;
}

}  // namespace

void RegisterFixtureKind(bool ownScene) {
  LevelKind kind;
  if (ownScene) {
    kind.start.mode = LevelStart::Mode::OwnScene;
    kind.start.scene = kFixtureScene;
    SceneManager::RegisterScene(kFixtureScene, [] {
      // The scene stays empty when no level is running or no template has been chosen.
      const LevelData* level = LevelServices::Record();
      if (level != nullptr && level->levelTemplate != nullptr) level->levelTemplate->Instantiate();
    });
  }
  kind.type = kFixtureType;
  kind.name = kFixtureName;
  kind.counterKey = kFixtureCounter;
  kind.inShippedOrder = false;
  kind.validate = [](const GameAssets&, std::vector<std::string>& problems) {
    if (Lists().levels.empty()) problems.push_back("the fixture has no levels");
  };
  kind.choose = Choose;
  kind.chooseVip = ChooseVip;
  kind.settings = Settings;
  kind.storePreview = [](const LevelData& level) {
    return CandlePreview{CandlePreviewSet::Mold, static_cast<int>(level.moldType), false, {}};
  };
  kind.startButtonLabel = "Tap it!";
  kind.photoShape = [](const LevelData&) { return std::string("Plate"); };
  kind.automaticPlayer = [] { return std::make_unique<FixturePlayer>(); };
  // The kind is moved away here, so its fields must be set above.
  LevelKinds::Register(std::move(kind));
}

// Registers the kind itself too, so assets can be authored without installing the fixture first.
void AuthorFixture(GameAssets& assets, const FixtureCatalogue& catalogue) {
  RegisterFixtureKind(catalogue.ownScene);
  assets.endLevelTitles = {"Fixture done"};
  LevelsOrderABTest order;
  order.levelsOrder = {kFixtureType};
  order.unlockItemsData.unlockItemsData = {
      UnlockScreenLevelsData{nullptr, nullptr, "NEW ITEM UNLOCKED!", 1, 3, ""}};
  // Both orders are the same, so a test sees the same levels whichever is used; the two VIP
  // containers below follow suit.
  assets.levelsOrders = {order, order};
  assets.vipLevelType = kFixtureType;
  // Starts from empty lists, so authoring again replaces the earlier levels instead of adding to
  // them.
  Lists() = {};
  for (int i = 0; i < catalogue.regularLevels; ++i) {
    Lists().levels.push_back(Marks("Fixture Level " + std::to_string(i),
                                   static_cast<MoldType>(i % 16), SpecialLevels::Default));
    Lists().colours.push_back(i);
  }
  LevelDataContainer vip;
  vip.rvLevelIndexs = catalogue.vipBefore;
  // The number of entries also sets the number of VIP templates: {3} makes just one, Fixture VIP
  // 0.
  for (std::size_t i = 0; i < catalogue.vipBefore.size(); ++i) {
    vip.rvlevels.push_back(Marks("Fixture VIP " + std::to_string(i), MoldType::Squid,
                                 catalogue.vipMarked ? SpecialLevels::RV : SpecialLevels::Default));
  }
  assets.LevelDataContainers = {vip, vip};
}

// The catalogue is copied into the function because that may run after this call has returned.
void InstallFixture(FixtureCatalogue catalogue) {
  RegisterFixtureKind(catalogue.ownScene);
  content::SetCatalogueAuthor(
      [catalogue](GameAssets& assets) { AuthorFixture(assets, catalogue); });
}

// The author goes as well as the kind, so later assets are not filled with levels of an
// unregistered type. The marks templates stay alive.
void RemoveFixture() {
  content::SetCatalogueAuthor({});
  LevelKinds::Unregister(kFixtureType);
}

// Acts on frames 10, 30, 50 and so on, which leaves 20 frames between taps. Whenever the level,
// its candle or the rectangle can't be found, it returns no action and tries again at its next
// turn.
std::optional<PointerAction> FixturePlayer::Next(const PlayView& view) {
  if (view.frame % 20 != 10) return std::nullopt;
  // A level in its own scene was made by that scene: it is looked up there.
  GameObject* level = view.levelObject;
  if (level == nullptr) {
    if (FixtureLevel* own = FindObjectOfType<FixtureLevel>()) level = &own->gameObject();
  }
  if (level == nullptr) return std::nullopt;
  Transform* candle = level->transform().Find("Fixture Canvas/Fixture Candle");
  if (candle == nullptr) return std::nullopt;
  auto* rect = candle->gameObject().GetComponent<RectTransform>();
  if (rect == nullptr) return std::nullopt;
  return PointerAction{PointerAction::Kind::Tap, rect->screenRect().center()};
}

CW_REGISTER_COMPONENT(FixtureMarks);
CW_REGISTER_COMPONENT(FixtureLevel);

}  // namespace cw::test
