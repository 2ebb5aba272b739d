// The boot scene, the loading core and the two cores of the bundle set. A core
// owns the camera and the light; its CoreSceneLoader brings in the environment,
// UI and level scenes of the current step.

#include "content/scenes/bundle/bundle.h"
#include "content/scenes/bundle/bundle_kit.h"
#include "framework/events/mediator.h"
#include "framework/feedback/feedback_manager.h"
#include "framework/game/game_manager.h"
#include "framework/loading_screen/fake_loading_scene_initializer.h"
#include "framework/progression/progression_manager.h"
#include "framework/scenes/core_scene_loader.h"
#include "framework/scenes/scene_loader.h"
#include "framework/state/execute_time_type.h"
#include "framework/ui/fake_loading_screen_initializer.h"
#include "platform/core/scene.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/render/render.h"
#include "platform/ui/ui.h"

namespace cw::content::bundle {
namespace {

// The managers live in the boot scene, which the bundle never unloads; the game
// manager, created last, opens the loading core and then the current core.
void BuildBoot() {
  RenderSettings::SetAmbientLight(Color(0.32f, 0.28f, 0.30f));
  // The returned references are dropped: these calls are made so that the four managers exist
  // before the game manager is added.
  qel::events::Mediator::Instance();
  qel::progression::ProgressionManager::Instance();
  qel::feedback::FeedBackManager::Instance();
  qel::scenes::SceneLoader::Instance();
  GameObject& manager = GameObject::Create("Qel_GameManagement_GameManager");
  manager.AddComponent<qel::game::GameManager>().openLoadingScreen = true;
}

void BuildLoading() {
  RectTransform& canvas = RectTransform::Create("Loading Canvas");
  canvas.gameObject().AddComponent<Canvas>().sortingOrder = 20;
  // Anchors {0, 0} to {1, 1} stretch the panel over its parent and the size is added to that span,
  // so {0, 0} covers the whole canvas.
  RectTransform& back = Panel("Backdrop", &canvas.transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
  AddImage(back, UiSprites::WhitePixel(), Color(0.30f, 0.19f, 0.16f, 1.0f));
  RectTransform& title =
      Panel("Title", &canvas.transform(), {0, 0.5f}, {1, 0.5f}, {0, 200}, {0, 260});
  AddLabel(title, "Candlewright", 120, kHoney).gameObject().AddComponent<Outline>().effectColor =
      Color(0, 0, 0, 0.35f);

  // With centred pivots the bar covers 15 to 85 below the top of this 220-high box and the caption
  // 130 to 210, so the two do not touch.
  RectTransform& screen = Panel("Loading Screen", &canvas.transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                {700, 220}, {0, -120});
  RectTransform& bar = Panel("Bar", &screen.transform(), {0, 1}, {1, 1}, {0, 70}, {0, -50});
  AddImage(bar, UiSprites::RoundedRect(), Color(0.18f, 0.11f, 0.09f, 1.0f)).type =
      Image::Type::Sliced;
  // The stretched size of -16 leaves a border of 8 on each side: the fill is 684 by 54 inside a
  // bar of 700 by 70.
  RectTransform& fillRect = Panel("Fill", &bar.transform(), {0, 0}, {1, 1}, {-16, -16}, {0, 0});
  Image& fill = AddImage(fillRect, UiSprites::WhitePixel(), kHoney);
  fill.type = Image::Type::Filled;
  fill.fillMethod = Image::FillMethod::Horizontal;
  fill.fillAmount = 0.0f;
  RectTransform& caption = Panel("Caption", &screen.transform(), {0, 0}, {1, 0}, {0, 80}, {0, 50});
  AddLabel(caption, "Warming the wax...", 48, kCream);
  // Hidden to begin with. The backdrop and title are outside this object and the initializer sits
  // on a separate root object, so none of them is switched off with it.
  screen.gameObject().SetActive(false);

  GameObject& loader = GameObject::Create("Loading Screen Initializer");
  auto& initializer = loader.AddComponent<qel::ui::FakeLoadingScreenInitializer>();
  initializer.loadingScreen = &screen.gameObject();
  initializer.fill = &fill;
  auto& fake = loader.AddComponent<qel::loading_screen::FakeLoadingSceneInitializer>();
  fake.executeTime = ExecuteTimeType::Start;
  fake.duration = 0.9f;
}

void AddCoreLoader() {
  GameObject::Create("Core Scene Loader").AddComponent<qel::scenes::CoreSceneLoader>();
}

// A warm workbench by a window: the level's candles stand on the table top (y = 0).
void BuildWorkshop() {
  AddCamera("Main Camera", Vec3(0.0f, 2.0f, -4.9f), Vec3(0.0f, 0.55f, 0.4f), 48.0f);
  AddSun("Workshop Light", Vec3(38.0f, -35.0f, 0.0f), Color(1.0f, 0.88f, 0.72f), 1.15f);
  // The box is 0.16 high and centred at -0.08, which puts its top face at y = 0.
  GameObject& table = AddPart("Workbench", meshes::Box(Vec3(3.6f, 0.16f, 1.9f)),
                              Lit(Color(0.52f, 0.33f, 0.20f), 0.25f), Vec3(0.0f, -0.08f, 0.0f));
  // Leg positions are local to the table: centre -0.68 and half height 0.6 put the top of a leg at
  // -0.08, exactly the table's underside.
  for (float x : {-1.6f, 1.6f}) {
    AddPart("Leg", meshes::Box(Vec3(0.14f, 1.2f, 0.14f)), Lit(Color(0.40f, 0.25f, 0.15f), 0.2f),
            Vec3(x, -0.68f, 0.75f), &table.transform());
  }
  // Local 0.09 is world 0.01, so the cloth lies from y = 0 to 0.02. A face level with the table
  // top would flicker against it.
  AddPart("Runner", meshes::Box(Vec3(2.6f, 0.02f, 0.7f)), Lit(Color(0.86f, 0.42f, 0.36f), 0.15f),
          Vec3(0.0f, 0.09f, 0.1f), &table.transform());
  AddCoreLoader();
}

// A stone pedestal in a garden: cooler light from the other side.
void BuildGarden() {
  AddCamera("Main Camera", Vec3(1.6f, 2.3f, -4.6f), Vec3(0.0f, 0.5f, 0.3f), 48.0f);
  AddSun("Garden Light", Vec3(48.0f, 30.0f, 0.0f), Color(0.92f, 0.96f, 1.0f), 1.1f);
  // Spans y = -0.3 to 0, so the level's candles can stand on it just as on the workbench.
  AddPart("Pedestal", meshes::Cylinder(1.25f, 0.3f, 48, true),
          Lit(Color(0.78f, 0.76f, 0.72f), 0.3f), Vec3(0.0f, -0.15f, 0.0f));
  AddPart("Plinth", meshes::Cylinder(1.45f, 0.35f, 48, true), Lit(Color(0.62f, 0.60f, 0.57f), 0.2f),
          Vec3(0.0f, -0.47f, 0.0f));
  // The tube reaches from radius 1.22 to 1.34 and so covers the pedestal's rim at 1.25.
  AddPart("Moss Ring", meshes::Torus(1.28f, 0.06f, 48, 10), Lit(Color(0.40f, 0.62f, 0.30f), 0.1f),
          Vec3(0.0f, 0.0f, 0.0f));
  AddCoreLoader();
}

}  // namespace

// The names are string_view constants, hence the conversion to std::string. The configuration
// assets refer to scenes by these names, so a rename has to be made in both places.
void RegisterCoreScenes() {
  SceneManager::RegisterScene(std::string(kBundleBootScene), BuildBoot);
  SceneManager::RegisterScene(std::string(kLoadingCore), BuildLoading);
  SceneManager::RegisterScene(std::string(kWorkshopCore), BuildWorkshop);
  SceneManager::RegisterScene(std::string(kGardenCore), BuildGarden);
}

}  // namespace cw::content::bundle
