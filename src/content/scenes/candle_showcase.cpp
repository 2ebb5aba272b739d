/*
 * Builds two scenes of lit candles and registers them by name with the scene manager. Both
 * builders start with Room, which sets up the camera, the lights, a table and a wall, then lay
 * their models out three to a row with the camera on the negative Z side. A candle must have its
 * final position, rotation and scale before Flame is called, because the flame's point is worked
 * out through the candle's transform.
 */
#include "content/scenes/candle_showcase.h"

#include <array>
#include <string>

#include "candles/hotwater/hot_water_levels.h"
#include "candles/hotwater/hot_water_meshes.h"
#include "candles/popit/popit_shapes.h"
#include "common/candle_flame.h"
#include "common/scene_kit.h"
#include "platform/core/scene.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/render/render.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace cw::content {
namespace {

const std::array<Color, 6> kWax = {Color(0.62f, 0.78f, 1.0f, 1), Color(1.0f, 0.7f, 0.8f, 1),
                                   Color(0.7f, 0.93f, 0.78f, 1), Color(1.0f, 0.9f, 0.6f, 1),
                                   Color(0.8f, 0.72f, 1.0f, 1),  Color(1.0f, 0.78f, 0.62f, 1)};

void Room(Vec3 camera, Vec3 lookAt) {
  RenderSettings::SetAmbientLight(Color(0.42f, 0.38f, 0.4f));
  GameObject& cam = GameObject::Create("Main Camera");
  cam.SetTag("MainCamera");
  cam.transform().SetPosition(camera);
  cam.transform().LookAt(lookAt);
  cam.AddComponent<Camera>().fieldOfView = 50.0f;
  GameObject& sun = GameObject::Create("Sun");
  sun.transform().SetEulerAngles(Vec3(40.0f, -25.0f, 0.0f));
  Light& light = sun.AddComponent<Light>();
  light.type = LightType::Directional;
  light.color = Color(1.0f, 0.95f, 0.88f);
  light.intensity = 1.0f;
  AddMeshObject("Table", meshes::Box({30.0f, 0.6f, 30.0f}),
                LitMaterial(Color(0.98f, 0.72f, 0.6f, 1), 0.2f), {0.0f, -0.3f, 4.0f});
  AddMeshObject("Wall", meshes::Box({30.0f, 20.0f, 0.4f}),
                LitMaterial(Color(0.98f, 0.85f, 0.76f, 1), 0.1f), {0.0f, 6.0f, 9.0f});
}

void Flame(Vec3 at) {
  GameObject& flame = GameObject::Create("Flame");
  flame.transform().SetPosition(at);
  AddCandleFlame(flame);
  GameObject& glow = GameObject::Create("Glow", &flame.transform());
  glow.transform().SetLocalPosition({0.0f, 0.2f, -0.4f});
  Light& light = glow.AddComponent<Light>();
  light.type = LightType::Point;
  light.color = Color(1.0f, 0.7f, 0.35f);
  light.intensity = 1.2f;
  light.range = 2.5f;
}

// Each toy upright, bubbles to the camera, its candle standing in front of it, lit.
void BuildPopits() {
  Room({0.0f, 7.0f, -24.0f}, {0.0f, 6.2f, 0.0f});
  // glm takes the three vectors as columns: local X goes to -X, Y stays up and Z goes to -Z. That
  // is a half turn about Y, which brings the mesh's +Z face round to the camera.
  const Quat toyFacing = glm::quat_cast(glm::mat3(Vec3(-1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, -1)));
  for (int i = 0; i < kPopitTypeCount; ++i) {
    const auto type = static_cast<PopitType>(i);
    // Columns 0, 1, 2 land at x -4, 0, 4; the integer division below gives rows at y 11.8, 7.2 and
    // 2.6.
    const float x = (static_cast<float>(i % 3) - 1.0f) * 4.0f;
    const float y = 11.8f - static_cast<float>(i / 3) * 4.6f;
    const Silhouette outline = PopitOutline(type);
    // The toy: plate, rim and bubbles (domes toward -Z), seen from the bubble side.
    GameObject& toy = GameObject::Create(std::string("Toy ") + std::string(ToString(type)));
    // Subtracting the outline's lowest point, scaled by the same 0.8 as the toy, puts the bottom
    // of the outline at y - 1.9 whatever the shape. The two factors have to change together.
    toy.transform().SetPosition({x + 0.6f, y - 1.9f - outline.min().y * 0.8f, 0.6f});
    toy.transform().SetLocalScale(Vec3(0.8f));
    const auto white = LitMaterial(Color::white(), 0.55f);
    GameObject& plate = GameObject::Create("Plate", &toy.transform());
    plate.transform().SetLocalPosition({0.0f, 0.0f, -kPopitHalfDepth - 0.05f});
    AddLook(plate, PopitPlateMesh(type), white);
    GameObject& rim = GameObject::Create("Rim", &toy.transform());
    AddLook(rim, PopitRimMesh(type), white);
    for (const Vec2& b : PopitBubbles(type)) {
      GameObject& bubble = GameObject::Create("Bubble", &toy.transform());
      bubble.transform().SetLocalPosition({b.x, b.y, -kPopitHalfDepth - 0.1f});
      bubble.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
      AddLook(bubble, PopitBubbleMesh(PopitRainbow(type, b.y)), white);
    }
    // The first toy of a row brings the shelf for all three; its top is at y - 1.95, the height
    // the candles stand on.
    if (i % 3 == 0) {
      AddMeshObject("Shelf", meshes::Box({13.0f, 0.2f, 2.4f}), LitMaterial(Color(1.0f, 0.94f, 0.86f, 1), 0.3f),
                    {0.0f, y - 2.05f, 0.0f});
    }
    // The candle cast in it, standing on its shelf, wax face to the camera.
    GameObject& candle = GameObject::Create("Candle");
    // The outline's lowest point is cancelled as for the toy, here with the candle's own scale of
    // 0.6. The candle stands 1.2 nearer the camera and 1.1 to the side, so the toy stays in view.
    candle.transform().SetPositionAndRotation({x - 0.5f, y - 1.95f - outline.min().y * 0.6f, -0.6f},
                                              toyFacing);
    candle.transform().SetLocalScale(Vec3(0.6f));
    AddLook(candle, PopitCavityMesh(type),
            WaxMaterial(kWax[static_cast<std::size_t>(i) % kWax.size()]));
    // The flame sits 55% up the outline, in mesh units before scaling: an outline from -1 to 1
    // gives 0.1. TransformPoint then applies the scale and the half turn, and the extra 0.25 is in
    // world units toward the camera.
    const float top = outline.min().y + (outline.max().y - outline.min().y) * 0.55f;
    Flame(candle.transform().TransformPoint({0.0f, top, kPopitHalfDepth}) +
          Vec3(0.0f, 0.0f, -0.25f));
  }
}

// The six soft candles bent to the targets of their shipped level, lit.
void BuildSoftCandles() {
  Room({0.0f, 4.0f, -15.5f}, {0.0f, 3.6f, 0.0f});
  AddMeshObject("Shelf", meshes::Box({9.0f, 0.25f, 2.0f}), LitMaterial(Color(1.0f, 0.94f, 0.86f, 1), 0.3f),
                {0.0f, 3.88f, 0.0f});
  const std::vector<HotWaterCandleData>& data = HotWaterLevelsData();
  for (int t = 0; t < kHotWaterLevelTypeCount; ++t) {
    const auto type = static_cast<HotWaterLevelType>(t);
    const GameObject& level = HotWaterLevel(type).Prototype();
    const float x = (static_cast<float>(t % 3) - 1.0f) * 2.8f;
    const float y = t < 3 ? 4.0f : 0.0f;
    // If several entries have this type the last one wins; with none, the targets keep their
    // default values.
    HotWaterCandleData targets;
    for (const HotWaterCandleData& d : data) {
      if (d.type == t) targets = d;
    }
    GameObject& candle = GameObject::Create("Soft " + std::string(HotWaterLevelTypeName(type)));
    candle.transform().SetPosition({x, y, 0.0f});
    int column = 0;
    // The prototype is read, not changed: each of its columns becomes a new object that shares the
    // mesh but has its own material and blend weights. The local position is copied, rotation and
    // scale are not.
    for (SkinnedMeshRenderer* proto : level.GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
      GameObject& part = GameObject::Create("Column", &candle.transform());
      part.transform().SetLocalPosition(proto->transform().localPosition());
      auto& r = part.AddComponent<SkinnedMeshRenderer>();
      r.SetSharedMesh(proto->sharedMesh());
      r.SetSharedMaterial(WaxMaterial(kWax[static_cast<std::size_t>(t) % kWax.size()]));
      // What each variant writes, at the targets.
      const std::shared_ptr<Mesh> mesh = proto->sharedMesh();
      const int shapes = mesh->blendShapeCount();
      // Weights for shapes the mesh does not have are dropped, so a column with fewer shapes can
      // go through the same case.
      auto set = [&](int index, float w) {
        if (index < shapes) r.SetBlendShapeWeight(index, w);
      };
      switch (type) {
        case HotWaterLevelType::Type1:
          set(4, targets.p1), set(5, targets.p2);
          break;
        case HotWaterLevelType::Type2:
          set(1, targets.p1), set(2, targets.p2);
          break;
        case HotWaterLevelType::Type3:
          set(0, column == 0 ? targets.p1 : targets.p2);
          break;
        case HotWaterLevelType::Type4:
          set(0, targets.p1), set(1, targets.p2), set(2, targets.p3);
          break;
        case HotWaterLevelType::Type5:
          set(0, column == 0 ? targets.p1 : targets.p2);
          break;
        case HotWaterLevelType::Type6:
          set(1, targets.p2);
          break;
      }
      // Baking has to follow the weights, since the flame belongs on the bent tip, not on the rest
      // shape. The highest baked vertex is taken, the first one on a tie, and the mesh needs at
      // least one vertex.
      Mesh baked;
      r.BakeMesh(baked);
      Vec3 top = baked.vertices().front();
      for (const Vec3& v : baked.vertices()) {
        if (v.y > top.y) top = v;
      }
      Flame(part.transform().TransformPoint(top) + Vec3(0.0f, 0.15f, 0.0f));
      ++column;
    }
  }
}

}  // namespace

// The names are string views, which do not convert to std::string implicitly, hence the explicit
// construction.
void RegisterCandleShowcases() {
  SceneManager::RegisterScene(std::string(kPopitShowcaseScene), [] { BuildPopits(); });
  SceneManager::RegisterScene(std::string(kHotWaterShowcaseScene), [] { BuildSoftCandles(); });
}

}  // namespace cw::content
