/*
 * Builds three small sets, a stage, a sunset deck and a reading corner, around one round table at
 * the origin where the carried candle is to stand. Each scene builder sets the sky and main
 * camera, adds lights and scenery made of simple meshes, and calls the table step, which creates
 * the candle spot, a virtual camera and the dream manager holding refs to both. A separate
 * function creates the scene changer with its list of dreaming levels. Heights on the table derive
 * from one constant, so they move together.
 */
#include "content/dreams/dream_scenes.h"

#include <cmath>

#include "common/scene_kit.h"
#include "platform/camrig/camrig.h"
#include "platform/core/scene.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/render/render.h"
#include "waxmold/dreams/candle_dream_scene_changer.h"
#include "waxmold/dreams/candle_dream_scene_manager.h"

namespace cw::content {
namespace {

// Where the candle stands in every dream: on a table top at the origin.
constexpr float kTableTop = 1.0f;

// The material is made inside the call, so code that must change one, such as the glowing sun,
// goes to AddMeshObject itself.
GameObject& Piece(const char* name, std::shared_ptr<Mesh> mesh, Color color, Vec3 at,
                  float gloss = 0.3f) {
  return AddMeshObject(name, std::move(mesh), LitMaterial(color, gloss), at);
}

void Camera(Color sky, Color mid, Color ground, Color ambient) {
  RenderSettings::SetSkyGradient(sky, mid, ground);
  RenderSettings::SetAmbientLight(ambient);
  GameObject& camera = GameObject::Create("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().SetPosition({0.0f, 4.0f, -11.0f});
  camera.transform().LookAt(Vec3(0.0f, kTableTop + 1.2f, 0.0f));
  // The qualifier is needed: inside this namespace plain Camera names the function being defined,
  // which hides the component type.
  camera.AddComponent<cw::Camera>().fieldOfView = 50.0f;
  camera.AddComponent<CameraBrain>().SetDefaultBlendTime(1.2f);
}

void Sun(Vec3 euler, Color color, float intensity) {
  GameObject& sun = GameObject::Create("Sun");
  // No position is set, since a directional light is defined by its angles alone.
  sun.transform().SetEulerAngles(euler);
  Light& light = sun.AddComponent<Light>();
  light.type = LightType::Directional;
  light.color = color;
  light.intensity = intensity;
}

void Lamp(const char* name, Vec3 at, Color color, float intensity, float range) {
  GameObject& lamp = GameObject::Create(name);
  lamp.transform().SetPosition(at);
  Light& light = lamp.AddComponent<Light>();
  light.type = LightType::Point;
  light.color = color;
  light.intensity = intensity;
  light.range = range;
}

// A round table with a cloth, the candle spot on it, and the dream's manager and camera.
void TableAndManager(Color cloth, EmojisBarActionType emoji, Vec3 cameraAt) {
  // A cylinder 1.0 high and centred at 0.5 runs from the floor at 0 up to the table top.
  Piece("Table Leg", meshes::Cylinder(0.3f, kTableTop, 16), Color(0.35f, 0.24f, 0.18f),
        {0.0f, kTableTop * 0.5f, 0.0f});
  // The slab is 0.1 thick and centred 0.05 below kTableTop, so its upper face lies at 1.0, the
  // height of the candle spot.
  Piece("Table Top", meshes::Cylinder(2.8f, 0.1f, 64), cloth, {0.0f, kTableTop - 0.05f, 0.0f},
        0.2f);
  GameObject& spot = GameObject::Create("Candle Position");
  spot.transform().SetPosition({0.0f, kTableTop, 0.0f});
  GameObject& view = GameObject::Create("Dream Camera");
  // The camera is placed before it is turned, because LookAt works from the current position. It
  // aims 1.4 above the table top, at the candle rather than the cloth.
  view.transform().SetPosition(cameraAt);
  view.transform().LookAt(Vec3(0.0f, kTableTop + 1.4f, 0.0f));
  auto& vcam = view.AddComponent<VirtualCamera>();
  vcam.lens.fieldOfView = 45.0f;
  GameObject& managerObject = GameObject::Create("Candle Dream Scene Manager");
  auto& manager = managerObject.AddComponent<CandleDreamSceneManager>();
  manager.candlePosition = Ref<GameObject>(spot);
  manager.startCamera = Ref<VirtualCamera>(vcam);
  manager.selectedEmoji = emoji;
}

void Plates() {
  for (float x : {-1.1f, 1.1f}) {
    Piece("Plate", meshes::Cylinder(0.42f, 0.04f, 32), Color(0.97f, 0.97f, 0.95f),
          {x * 1.8f, kTableTop + 0.02f, -1.2f}, 0.8f);
    Piece("Glass", meshes::Cylinder(0.1f, 0.35f, 16), Color(0.8f, 0.9f, 1.0f),
          {x * 1.9f, kTableTop + 0.18f, -0.3f}, 0.9f);
  }
}

void BuildStage() {
  Camera(Color(0.08f, 0.05f, 0.10f), Color(0.12f, 0.06f, 0.10f), Color(0.05f, 0.03f, 0.05f),
         Color(0.20f, 0.14f, 0.18f));
  Sun({60.0f, 10.0f, 0.0f}, Color(1.0f, 0.85f, 0.7f), 0.5f);
  Lamp("Spotlight", {0.0f, 6.0f, -1.0f}, Color(1.0f, 0.88f, 0.7f), 2.5f, 14.0f);
  // The floor runs from z -5.5 to 6.5, so both cameras, at z -11 and -9.5, stand beyond its front
  // edge, above the stalls.
  Piece("Stage Floor", meshes::Box({16.0f, 0.3f, 12.0f}), Color(0.45f, 0.28f, 0.18f),
        {0.0f, -0.15f, 0.5f}, 0.4f);
  Piece("Stage Edge", meshes::Box({16.2f, 0.2f, 0.3f}), Color(0.85f, 0.65f, 0.3f),
        {0.0f, 0.02f, -5.5f}, 0.7f);
  Piece("Stalls", meshes::Box({30.0f, 0.3f, 20.0f}), Color(0.30f, 0.06f, 0.10f),
        {0.0f, -1.2f, -15.5f}, 0.2f);
  const Color velvet(0.62f, 0.08f, 0.14f);
  Piece("Back Curtain", meshes::Box({14.0f, 9.0f, 0.3f}), velvet, {0.0f, 4.4f, 6.0f}, 0.2f);
  for (float x : {-5.6f, 5.6f}) {
    // The folds step towards the middle as they go back: on the left x runs -5.6, -5.1, -4.6, -4.1
    // while z runs -1.5, -0.4, 0.7, 1.8. The sign test mirrors this on the right.
    for (int fold = 0; fold < 4; ++fold) {
      Piece("Side Curtain", meshes::Cylinder(0.45f, 9.0f, 16), velvet,
            {x + (x < 0 ? 0.5f : -0.5f) * static_cast<float>(fold), 4.4f, -1.5f + 1.1f * fold},
            0.2f);
    }
  }
  Piece("Valance", meshes::Box({14.0f, 1.2f, 0.4f}), Color(0.55f, 0.06f, 0.12f),
        {0.0f, 8.3f, -1.8f});
  TableAndManager(Color(0.98f, 0.96f, 0.92f), EmojisBarActionType::Love, {2.6f, 4.6f, -9.5f});
  Plates();
}

void BuildSunset() {
  Camera(Color(0.55f, 0.35f, 0.62f), Color(0.99f, 0.58f, 0.38f), Color(0.98f, 0.78f, 0.45f),
         Color(0.42f, 0.30f, 0.32f));
  Sun({12.0f, 0.0f, 0.0f}, Color(1.0f, 0.62f, 0.38f), 1.1f);
  auto sea = LitMaterial(Color(0.20f, 0.32f, 0.55f), 0.9f);
  // The sea begins at z 0, under the deck whose far edge is at 5.5, so no gap opens between them.
  AddMeshObject("Sea", meshes::PlaneGrid(80.0f, 80.0f, 4, 4), sea, {0.0f, -0.4f, 40.0f});
  auto glow = LitMaterial(Color(1.0f, 0.72f, 0.35f), 0.0f);
  glow->SetFloat("_Glow", 2.5f);
  // A sphere of radius 3 centred at 1.2 reaches down to -1.8, so the sea at -0.4 cuts off its
  // lower part.
  AddMeshObject("Setting Sun", meshes::Sphere(3.0f, 32, 16), glow, {4.0f, 1.2f, 60.0f});
  Piece("Deck", meshes::Box({16.0f, 0.3f, 24.0f}), Color(0.62f, 0.44f, 0.30f),
        {0.0f, -0.15f, -6.5f});
  // Eleven posts 1.1 apart, from x -5.5 to 5.5, just inside the ends of the 12 wide rail.
  for (int i = -5; i <= 5; ++i) {
    Piece("Rail Post", meshes::Box({0.12f, 1.0f, 0.12f}), Color(0.95f, 0.92f, 0.88f),
          {static_cast<float>(i) * 1.1f, 0.5f, 5.4f});
  }
  Piece("Rail", meshes::Box({12.0f, 0.1f, 0.14f}), Color(0.95f, 0.92f, 0.88f), {0.0f, 1.0f, 5.4f});
  TableAndManager(Color(0.98f, 0.90f, 0.80f), EmojisBarActionType::Happy, {-2.6f, 4.4f, -9.5f});
  Plates();
  Lamp("Warm Glow", {0.0f, 3.0f, -2.0f}, Color(1.0f, 0.7f, 0.45f), 1.2f, 10.0f);
}

void BuildReading() {
  Camera(Color(0.96f, 0.86f, 0.74f), Color(0.92f, 0.78f, 0.66f), Color(0.80f, 0.64f, 0.52f),
         Color(0.36f, 0.30f, 0.28f));
  Sun({50.0f, -40.0f, 0.0f}, Color(1.0f, 0.9f, 0.8f), 0.6f);
  // This point light is separate from the lamp model further down, whose shade stands 1.2 behind
  // it; moving the lamp means moving both.
  Lamp("Reading Lamp", {-2.2f, 3.6f, 0.6f}, Color(1.0f, 0.8f, 0.55f), 2.0f, 9.0f);
  Piece("Floor", meshes::Box({16.0f, 0.3f, 24.0f}), Color(0.55f, 0.38f, 0.28f),
        {0.0f, -0.15f, -6.5f});
  Piece("Wall", meshes::Box({14.0f, 9.0f, 0.3f}), Color(0.70f, 0.78f, 0.68f), {0.0f, 4.4f, 5.0f},
        0.1f);
  Piece("Rug", meshes::Cylinder(3.2f, 0.03f, 48), Color(0.78f, 0.36f, 0.30f), {0.0f, 0.02f, 0.5f});
  // The armchair beside the table.
  const Color chair(0.36f, 0.48f, 0.70f);
  Piece("Seat", meshes::Box({1.8f, 0.6f, 1.6f}), chair, {-3.0f, 0.5f, 1.0f});
  Piece("Back", meshes::Box({1.8f, 1.8f, 0.4f}), chair, {-3.0f, 1.4f, 1.8f});
  Piece("Arm", meshes::Box({0.35f, 1.0f, 1.6f}), chair, {-3.95f, 0.9f, 1.0f});
  Piece("Arm", meshes::Box({0.35f, 1.0f, 1.6f}), chair, {-2.05f, 0.9f, 1.0f});
  // The lamp and its shade.
  Piece("Lamp Pole", meshes::Cylinder(0.05f, 3.4f, 12), Color(0.2f, 0.2f, 0.2f),
        {-2.2f, 1.7f, 1.8f});
  Piece("Lamp Shade", meshes::Cylinder(0.45f, 0.5f, 24), Color(0.98f, 0.90f, 0.70f),
        {-2.2f, 3.5f, 1.8f});
  // Shelves of books on the wall.
  for (int row = 0; row < 2; ++row) {
    const float y = 3.0f + 1.3f * static_cast<float>(row);
    Piece("Shelf", meshes::Box({4.0f, 0.1f, 0.5f}), Color(0.45f, 0.30f, 0.2f), {3.0f, y, 4.6f});
    for (int b = 0; b < 9; ++b) {
      // The remainder varies the heights without randomness, between 0.7 and 0.9: the first books
      // of row 0 are 0.7, 0.8, 0.9, 0.75 and 0.85 high. The tallest still fits the 1.2 free
      // between the two shelves.
      const float h = 0.7f + 0.05f * static_cast<float>((b * 7 + row * 3) % 5);
      const Color c = b % 3 == 0
                          ? Color(0.7f, 0.2f, 0.2f)
                          : (b % 3 == 1 ? Color(0.2f, 0.4f, 0.6f) : Color(0.85f, 0.7f, 0.3f));
      // Half the shelf's thickness plus half the book's height puts the book's foot on the shelf,
      // however tall it is.
      Piece("Book", meshes::Box({0.3f, h, 0.4f}), c,
            {1.3f + 0.4f * static_cast<float>(b), y + 0.05f + h * 0.5f, 4.6f});
    }
  }
  TableAndManager(Color(0.62f, 0.42f, 0.30f), EmojisBarActionType::Love, {2.4f, 4.5f, -9.5f});
  // The favourite book, open on the table.
  GameObject& book = GameObject::Create("Favourite Book");
  book.transform().SetPosition({-1.9f, kTableTop + 0.04f, -1.0f});
  book.transform().SetEulerAngles({0.0f, 20.0f, 0.0f});
  for (float side : {-0.32f, 0.32f}) {
    // The pages are children of the book, so their offsets and opposite tilts are local and the
    // book's 20 degree turn carries both. At 0.6 wide and 0.32 off centre they leave a narrow gap
    // at the spine.
    GameObject& page = GameObject::Create("Pages", &book.transform());
    page.transform().SetLocalPosition({side, 0.0f, 0.0f});
    page.transform().SetLocalEulerAngles({0.0f, 0.0f, side < 0 ? 6.0f : -6.0f});
    AddLook(page, meshes::Box({0.6f, 0.06f, 0.85f}), LitMaterial(Color(0.98f, 0.96f, 0.9f), 0.1f));
  }
}

}  // namespace

std::vector<LoadDreamSceneData> DreamLevels() {
  // Wax-mold levels of the shipped order that light their candle without a stand choice (the
  // 18th and 20th level of both variants), and the 37th.
  return {{17, DreamType::DinnerAtStage},
          {19, DreamType::DinnerAtSunset},
          {36, DreamType::ReadingFavoriteBook}};
}

void BuildDreamChanger() {
  GameObject& holder = GameObject::Create("Candle Dream Scene Changer");
  holder.AddComponent<CandleDreamSceneChanger>().dreamScenesData = DreamLevels();
}

void RegisterDreamScenes() {
  // Scene names are plain strings and do not all follow the DreamType spelling:
  // ReadingFavoriteBook stands beside DreamReadFavoriteBook. Renaming one here needs the same
  // change wherever it is loaded by name.
  SceneManager::RegisterScene("DreamDinnerAtStage", [] { BuildStage(); });
  SceneManager::RegisterScene("DreamDinnerAtSunset", [] { BuildSunset(); });
  SceneManager::RegisterScene("DreamReadFavoriteBook", [] { BuildReading(); });
}

}  // namespace cw::content
