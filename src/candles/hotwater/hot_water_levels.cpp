/*
 * Builds the hot-water levels in code: a Template per candle type, plus the table of bend targets.
 * BuildLevel puts a Player on the root and calls the Build functions, each of which creates
 * objects and stores references to them in that Player. Their order matters: BuildPot needs the
 * candle from BuildCandle, and BuildLighterAndEnd copies a camera made by BuildPoses. Layout and
 * AddScript both switch on the type and must agree, since the scripts address columns, shapes and
 * pads by index.
 */
#include "candles/hotwater/hot_water_levels.h"

#include <array>
#include <map>
#include <memory>
#include <string>

#include "candles/hotwater/candle_script_type1.h"
#include "candles/hotwater/candle_script_type2.h"
#include "candles/hotwater/candle_script_type3.h"
#include "candles/hotwater/candle_script_type4.h"
#include "candles/hotwater/candle_script_type5.h"
#include "candles/hotwater/candle_script_type6.h"
#include "candles/hotwater/hot_water_meshes.h"
#include "candles/hotwater/player.h"
#include "candles/hotwater/ui_hot_water_lines.h"
#include "common/candle_flame.h"
#include "common/confetti_burst.h"
#include "common/scene_kit.h"
#include "framework/ui/ui_kit.h"
#include "meta/photos/end_level_render_camera.h"
#include "platform/camrig/camrig.h"
#include "platform/fx/effects.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/ui/ui.h"
#include "waxmold/enable_spotlight.h"
#include "waxmold/lighter_script.h"
#include "waxmold/stand_creator.h"
#include "waxmold/wax_level_parts.h"
#include "waxmold/wax_props.h"

namespace cw::content {
namespace {

using Kind = SoftShape::Kind;
using hotwater::Player;

constexpr Vec3 kStart{0.0f, 0.0f, 0.0f};
constexpr Vec3 kPot{3.4f, -0.2f, 1.2f};
constexpr float kWaterY = 1.05f;
constexpr Vec3 kShape{0.0f, 0.0f, -0.4f};

// The position is in world space even though the object has a parent, so callers add the parent's
// offset themselves.
GameObject& Pose(const std::string& name, Transform& parent, Vec3 position) {
  GameObject& go = GameObject::Create(name, &parent);
  go.transform().SetPosition(position);
  return go;
}

GameObject& VCam(const std::string& name, Transform& parent, Vec3 position, Vec3 lookAt,
                 int priority, float fov = 50.0f) {
  GameObject& go = Pose(name, parent, position);
  go.transform().LookAt(lookAt);
  auto& cam = go.AddComponent<VirtualCamera>();
  cam.priority = priority;
  cam.lens.fieldOfView = fov;
  // Each view starts switched off, so building a level selects no camera by itself.
  go.SetActive(false);
  return go;
}

// One candle of a template: where its columns stand (x), and the shapes of each.
struct CandleLayout {
  std::vector<float> columns;
  // Needs one entry for each entry of columns, because BuildCandle reads both with the same index.
  std::vector<std::vector<SoftShape>> shapes;  // per column
  std::vector<Vec3> pads;                      // centres (local to the shaping pose)
  Vec3 padSize{1.6f, 1.4f, 0.6f};
};

CandleLayout Layout(HotWaterLevelType type) {
  const SoftShape twist{Kind::Twist, 0.1f, 1.0f, 1.0f, 1.0f};
  switch (type) {
    case HotWaterLevelType::Type1:
      // The only layout that keeps the default padSize. At 1.4 high the pads span 0.2 to 1.6 and
      // 1.6 to 3.0, so they meet without overlapping.
      return {{0.0f},
              {{twist,
                {Kind::Squash},
                {Kind::Stretch},
                {Kind::Wave, 0.0f, 1.0f, 1.0f},
                {Kind::Bend, 0.15f, 0.6f, -1.0f, 0.9f},
                {Kind::Bend, 0.55f, 0.95f, 1.0f, 1.3f}}},
              {{0.0f, 2.3f, 0.0f}, {0.0f, 0.9f, 0.0f}}};
    case HotWaterLevelType::Type2:
      return {
          {0.0f},
          {{twist, {Kind::Bend, 0.1f, 0.55f, -1.0f, 0.8f}, {Kind::Twist, 0.5f, 1.0f, -1.0f, 1.2f}}},
          {{0.0f, 1.6f, 0.0f}},
          {1.8f, 3.0f, 0.6f}};
    case HotWaterLevelType::Type3:
      // Pads 1.0 wide around -0.55 and 0.55 leave a gap of 0.1 between the columns, so a drag
      // starts on one of them or on neither.
      return {{-0.55f, 0.55f},
              {{{Kind::Bend, 0.2f, 0.9f, -1.0f, 0.8f}}, {{Kind::Bend, 0.2f, 0.9f, -1.0f, 0.8f}}},
              {{-0.55f, 1.6f, 0.0f}, {0.55f, 1.6f, 0.0f}},
              {1.0f, 3.0f, 0.6f}};
    case HotWaterLevelType::Type4:
      // Three pads 0.95 high with centres 1.0 apart leave a gap of 0.05, which keeps the three
      // bends separately reachable.
      return {{0.0f},
              {{{Kind::Bend, 0.05f, 0.35f, 1.0f, 0.9f},
                {Kind::Bend, 0.35f, 0.65f, -1.0f, 1.1f},
                {Kind::Bend, 0.65f, 0.95f, -1.0f, 1.1f}}},
              {{0.0f, 0.55f, 0.0f}, {0.0f, 1.55f, 0.0f}, {0.0f, 2.55f, 0.0f}},
              {1.8f, 0.95f, 0.6f}};
    case HotWaterLevelType::Type5:
      // Same columns and pads as Type3; only the sign of the bends differs, to suit drags to the
      // right.
      return {{-0.55f, 0.55f},
              {{{Kind::Bend, 0.2f, 0.9f, 1.0f, 0.8f}}, {{Kind::Bend, 0.2f, 0.9f, 1.0f, 0.8f}}},
              {{-0.55f, 1.6f, 0.0f}, {0.55f, 1.6f, 0.0f}},
              {1.0f, 3.0f, 0.6f}};
    case HotWaterLevelType::Type6:
      // The script accepts a drag anywhere; the pad is still needed because the hand guide is
      // placed at pad 0.
      return {{0.0f},
              {{twist, {Kind::Twist, 0.0f, 1.0f, -1.0f, 1.6f}}},
              {{0.0f, 1.6f, 0.0f}},
              {1.8f, 3.0f, 0.6f}};
  }
  // Reached only by a value outside the enum. AddScript falls back to Type1 as well, so script and
  // layout still fit together.
  return Layout(HotWaterLevelType::Type1);
}

HotWaterCandleBase& AddScript(GameObject& candle, HotWaterLevelType type) {
  switch (type) {
    case HotWaterLevelType::Type1:
      return candle.AddComponent<CandleScriptType1>();
    case HotWaterLevelType::Type2:
      return candle.AddComponent<CandleScriptType2>();
    case HotWaterLevelType::Type3:
      return candle.AddComponent<CandleScriptType3>();
    case HotWaterLevelType::Type4:
      return candle.AddComponent<CandleScriptType4>();
    case HotWaterLevelType::Type5:
      return candle.AddComponent<CandleScriptType5>();
    case HotWaterLevelType::Type6:
      return candle.AddComponent<CandleScriptType6>();
  }
  return candle.AddComponent<CandleScriptType1>();
}

GameObject& AddTop(GameObject& parent, Vec3 at, int index) {
  GameObject& top = Pose("Top " + std::to_string(index), parent.transform(), at);
  // Here the point is in the parent's space, so this replaces the world position that Pose has
  // just set.
  top.transform().SetLocalPosition(at);
  GameObject& wick = GameObject::Create("Wick", &top.transform());
  wick.transform().SetLocalPosition({0.0f, 0.1f, 0.0f});
  wick.transform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
  wick.transform().SetLocalScale(Vec3(0.5f));
  BuildWickLook(wick);
  GameObject& fire = GameObject::Create("Fire", &top.transform());
  fire.transform().SetLocalPosition({0.0f, 0.32f, 0.0f});
  // The automatic player finds the wick by this tag together with an enabled collider on the same
  // object.
  fire.SetTag("SetFirePoint");
  fire.AddComponent<SphereCollider>().radius = 0.3f;
  GameObject& glow = GameObject::Create("Wick Light", &fire.transform());
  glow.transform().SetLocalPosition({0.0f, 0.3f, -0.3f});
  glow.SetTag("FireLight");
  auto& light = glow.AddComponent<Light>();
  light.type = LightType::Point;
  light.color = Color(1.0f, 0.7f, 0.35f, 1);
  light.intensity = 1.6f;
  light.range = 3.0f;
  // Starts dark; the wick is not burning when the level opens.
  light.SetEnabled(false);
  glow.AddComponent<EnableSpotlight>().flickeringCurve =
      AnimationCurve({{0.0f, 1.0f}, {0.15f, 0.8f}, {0.3f, 1.05f}, {0.5f, 0.9f}, {0.8f, 1.0f}});
  return top;
}

void BuildCandle(GameObject& root, Player& player, HotWaterLevelType type) {
  // Meshes are kept for the whole run and shared by every level with the same type and column.
  // Bends are weights on the renderer, so candles can share a mesh, but changing its vertices
  // would change them all.
  static std::map<std::pair<int, int>, std::shared_ptr<Mesh>> meshes;
  const CandleLayout layout = Layout(type);
  GameObject& holder = GameObject::Create("Candle Holder", &root.transform());
  GameObject& candle = Pose("Candle", holder.transform(), kStart);
  HotWaterCandleBase& script = AddScript(candle, type);
  // Replaces the base default of 3.0, so the same drag bends a little less.
  script.blendSpeed = 2.5f;
  // 1.05 - 2.2 = -1.15, well below the surface, so the foot can reach the water before this limit
  // stops it.
  script.lowestDipY = kWaterY - 2.2f;
  // 1.05 - 0.9 - 0.2 = -0.05, in the holder's space, since the splash tween moves the local
  // height.
  script.splashLocalY = kWaterY - 0.9f + kPot.y;
  const Color white(0.99f, 0.97f, 0.95f, 1.0f);
  for (std::size_t c = 0; c < layout.columns.size(); ++c) {
    auto& mesh = meshes[{static_cast<int>(type), static_cast<int>(c)}];
    // Two columns stand 1.1 apart; at a radius of 0.33 each they leave 0.44 between them while
    // straight.
    const float radius = layout.columns.size() > 1 ? 0.33f : kSoftCandleRadius;
    if (!mesh) mesh = SoftCandleMesh(layout.shapes[c], radius);
    GameObject& column = GameObject::Create("Column " + std::to_string(c + 1), &candle.transform());
    column.transform().SetLocalPosition({layout.columns[c], 0.0f, 0.0f});
    auto& skinned = column.AddComponent<SkinnedMeshRenderer>();
    skinned.SetSharedMesh(mesh);
    skinned.SetSharedMaterial(WaxMaterial(white, 0.4f));
    // Added in column order because FollowTheTops pairs tops with renderers by index. The parent
    // is the candle, so the tops sink along with it.
    script.tops.emplace_back(
        AddTop(candle, {layout.columns[c], kSoftCandleHeight, 0.0f}, static_cast<int>(c + 1)));
  }
  // The candle's foot meets the water: a trigger on a kinematic body.
  auto& foot = candle.AddComponent<BoxCollider>();
  // With two columns the outer edges are at 0.55 + 0.33 = 0.88, which the half width of 0.9 just
  // covers. The centre at 0.2 puts the box's underside at the candle's origin.
  foot.size = Vec3(layout.columns.size() > 1 ? 1.8f : 0.9f, 0.4f, 0.9f);
  foot.center = Vec3(0.0f, 0.2f, 0.0f);
  foot.isTrigger = true;
  auto& body = candle.AddComponent<Rigidbody>();
  // The script sets the candle's position itself, so physics must not move it; the body is there
  // for the trigger contact.
  body.isKinematic = true;
  body.useGravity = false;
  // The holder is stored, not the candle, so whoever needs the script has to search its children,
  // as BuildPot does.
  player.candleScripts.emplace_back(holder);
  // The touch pads in front of the shaping pose.
  GameObject& pads = Pose("Click Pads", root.transform(), kShape);
  for (std::size_t i = 0; i < layout.pads.size(); ++i) {
    GameObject& pad = GameObject::Create("Pad " + std::to_string(i), &pads.transform());
    // Moved 0.6 towards the camera, so the pads lie in front of the wax at the shaping pose.
    pad.transform().SetLocalPosition(layout.pads[i] + Vec3(0.0f, 0.0f, -0.6f));
    auto& box = pad.AddComponent<BoxCollider>();
    box.size = layout.padSize;
    box.isTrigger = true;
  }
  player.ClickPads = Ref<GameObject>(pads);
}

void BuildPot(GameObject& root, Player& player) {
  GameObject& pot = Pose("Hot Water", root.transform(), kPot);
  // Pairs of radius and height: out along the base, up to the rim at 1.5 and back in to 1.25. The
  // water disc, with radius 1.27, reaches just past that inner edge.
  const std::vector<Vec2> bowl = {{0.0f, 0.0f},  {1.05f, 0.0f}, {1.25f, 0.2f},
                                  {1.35f, 0.8f}, {1.4f, 1.35f}, {1.5f, 1.4f},
                                  {1.5f, 1.48f}, {1.3f, 1.48f}, {1.25f, 1.35f}};
  GameObject& body = GameObject::Create("Pot", &pot.transform());
  AddLook(body, meshes::Lathe(bowl, 40, false), LitMaterial(Color(0.62f, 0.84f, 0.9f, 1), 0.8f));
  GameObject& water = GameObject::Create("Water", &pot.transform());
  // Taking off kPot.y turns the world height into the pot's space: 1.05 + 0.2 - 0.02 = 1.23.
  water.transform().SetLocalPosition({0.0f, kWaterY - kPot.y - 0.02f, 0.0f});
  AddLook(water, meshes::Cylinder(1.27f, 0.04f, 40),
          LitMaterial(Color(0.7f, 0.9f, 1.0f, 1), 0.95f));
  auto& surface = water.AddComponent<BoxCollider>();
  // With the centre 0.3 down, the box spans world heights 0.43 to 1.03, so contact begins when the
  // candle's foot reaches the surface and not above it.
  surface.size = Vec3(2.4f, 0.6f, 2.4f);
  surface.center = Vec3(0.0f, -0.3f, 0.0f);
  // Pose takes world positions, so kPot is added although the pot is the parent. The steam starts
  // at 1.15, which is 0.1 above the water.
  GameObject& steam = Pose("Steam", pot.transform(), kPot + Vec3(0.0f, 1.35f, 0.0f));
  auto& ps = steam.AddComponent<ParticleSystem>();
  ps.main.startLifetime = {1.2f, 2.0f};
  ps.main.startSpeed = {0.3f, 0.6f};
  ps.main.startSize = {0.25f, 0.45f};
  ps.main.startColor = {Color(1, 1, 1, 0.25f), Color(1, 1, 1, 0.12f)};
  ps.emission.rateOverTime = 6.0f;
  ps.shape.shapeType = ParticleShapeType::Sphere;
  ps.shape.radius = 0.8f;
  ps.colorOverLifetime.enabled = true;
  ps.colorOverLifetime.end = Color(1, 1, 1, 0);
  RoundParticles(steam);
  player.hotWaterBottle = Ref<GameObject>(pot);
  // The candle is found only by its own trigger meeting this collider.
  if (auto* candle =
          player.candleScripts.front()->GetComponentInChildren<HotWaterCandleBase>(true)) {
    candle->water = Ref<Collider>(surface);
  }
}

void BuildPoses(GameObject& root, Player& player) {
  GameObject& poses = GameObject::Create("Candle Poses", &root.transform());
  // kPot.y cancels out, giving 1.05 + 0.9 = 1.95. From here the foot has 0.92 to sink before it
  // touches the water's collider, about 0.6 s of dragging at a YFactor of 1.6.
  const Vec3 overPot = kPot + Vec3(0.0f, kWaterY - kPot.y + 0.9f, 0.0f);
  player.CandlePos = {Ref<GameObject>(Pose("Pose Start", poses.transform(), kStart)),
                      Ref<GameObject>(Pose("Pose Color", poses.transform(), kStart)),
                      Ref<GameObject>(Pose("Pose Over Pot", poses.transform(), overPot)),
                      Ref<GameObject>(Pose("Pose Shape", poses.transform(), kShape)),
                      Ref<GameObject>(Pose("Pose Lighter", poses.transform(), kShape))};
  player.SwitchCandleColorPos =
      Ref<GameObject>(Pose("Color Dip", poses.transform(), kStart + Vec3(0.0f, 0.5f, 0.0f)));
  // Slots line up with CandlePos: 2 is the pot, 3 shaping, 4 the lighter. Slot 1 is an empty Ref
  // that keeps the later ones in place, and slot 5 is read again for the photo camera.
  player.cameraPos = {
      Ref<GameObject>(
          VCam("Cam Start", root.transform(), {0.0f, 3.2f, -7.5f}, {0.0f, 1.6f, 0.0f}, 20)),
      Ref<GameObject>(),
      Ref<GameObject>(VCam("Cam Pot", root.transform(), kPot + Vec3(-1.2f, 5.0f, -5.2f),
                           kPot + Vec3(0.0f, 1.6f, 0.0f), 20)),
      Ref<GameObject>(VCam("Cam Shape", root.transform(), {0.0f, 2.0f, -7.2f},
                           kShape + Vec3(0.0f, 1.7f, 0.0f), 20)),
      Ref<GameObject>(VCam("Cam Lighter", root.transform(), {0.6f, 2.6f, -7.0f},
                           kShape + Vec3(0.0f, 1.8f, 0.0f), 20)),
      Ref<GameObject>(VCam("Cam Photo", root.transform(), {0.0f, 2.3f, -5.6f},
                           kShape + Vec3(0.0f, 1.7f, 0.0f), 20)),
  };
  // Priority 30 ranks above the step views at 20 and the stand view at 25.
  player.EndLevelCamPos =
      Ref<GameObject>(VCam("EndLevelCamPos", root.transform(), {0.0f, 2.4f, -7.8f},
                           kShape + Vec3(0.0f, 1.6f, 0.0f), 30));
}

void BuildLighterAndEnd(GameObject& root, Player& player) {
  LighterKit kit = BuildLighterKit(root, {5.0f, 1.5f, -2.0f}, {1.0f, 2.3f, -2.4f}, -2.4f,
                                   kShape + Vec3(0.0f, 3.6f, -0.8f));
  player.lighterScript = kit.lighter;
  player.lighters = std::move(kit.kinds);
  player.fireWickEffect = kit.wickFlame;
  player.endLevelEffect = kit.confetti;
  // The photo-wall view of the lit candle.
  GameObject& marker = GameObject::Create("End Level Render Camera", &root.transform());
  auto& end = marker.AddComponent<EndLevelRenderCamera>();
  GameObject& photo = GameObject::Create("Photo Camera", &marker.transform());
  // Copies the pose of the photo view, so cameraPos must already be filled up to slot 5.
  photo.transform().SetPosition(player.cameraPos[5]->transform().position());
  photo.transform().SetRotation(player.cameraPos[5]->transform().rotation());
  auto& camera = photo.AddComponent<Camera>();
  camera.fieldOfView = 60.0f;
  // Component and object both start off, so this camera does not draw during play; whoever takes
  // the photo has to switch on both.
  camera.SetEnabled(false);
  photo.SetActive(false);
  end.cameraObject = Ref<GameObject>(photo);
}

// The stands that come under the twisted candle where it is lit.
void BuildStands(GameObject& root, Player& player) {
  GameObject& stands = GameObject::Create("Stand Creator", &root.transform());
  auto& creator = stands.AddComponent<StandCreator>();
  creator.standData = StandList();
  // Stands enter from 6 units left of the candle, stop exactly at the shaping pose and leave 6
  // units to the right.
  creator.startPosition = Ref<GameObject>(
      Pose("Stand Start", stands.transform(), {kShape.x - 6.0f, kShape.y, kShape.z}));
  creator.middlePosition = Ref<GameObject>(Pose("Stand Middle", stands.transform(), kShape));
  creator.exitPosition = Ref<GameObject>(
      Pose("Stand Exit", stands.transform(), {kShape.x + 6.0f, kShape.y, kShape.z}));
  // Lower and a little further back than the lighting view, so the stand shows above the bar.
  creator.standCamera = Ref<GameObject>(VCam("Stand Cam", stands.transform(), {0.4f, 2.2f, -8.2f},
                                             kShape + Vec3(0.0f, 1.05f, 0.0f), 25));
  player.standCreator = Ref<StandCreator>(creator);
}

// The outline to bend the candle into, at the side of the screen while the player shapes it.
void BuildShapeHint(GameObject& root, Player& player) {
  GameObject& canvas = uikit::CanvasRoot("Shape Hint", 9, &root.transform());
  RectTransform& holder = uikit::Box("Shape Lines", canvas.transform(), Vec2(0.0f, 1.0f),
                                     Vec2(0.0f, 1.0f), Vec2(240.0f, 420.0f), Vec2(160.0f, -640.0f));
  RectTransform& line = uikit::Fill("Shape Line", holder.transform());
  // The texture has the holder's proportions (144 by 252 and 240 by 420 are both 4 to 7), so lines
  // drawn into it are not stretched. Zero alpha keeps it clear until then.
  auto picture = std::make_shared<Texture2D>(144, 252, Color(1.0f, 1.0f, 1.0f, 0.0f));
  Image& image = uikit::AddImage(line, Sprite::Create(picture, "Shape Line"), Color::white());
  // The picture lies over the scene and must not catch touches meant for the candle.
  image.raycastTarget = false;
  line.gameObject().SetActive(false);
  player.UiHotWater = Ref<UiHotWaterLines>(holder.gameObject().AddComponent<UiHotWaterLines>());
}

// Twists that are shown on a stand.
bool HasStand(HotWaterLevelType type) {
  // BuildLevel uses this both to set chooseStand and to build the StandCreator, so the flag is not
  // set without one.
  return type == HotWaterLevelType::Type2 || type == HotWaterLevelType::Type4 ||
         type == HotWaterLevelType::Type6;
}

void BuildRoom(GameObject& root) {
  GameObject& room = GameObject::Create("Workshop", &root.transform());
  GameObject& table = Pose("Work Table", room.transform(), {0.0f, -0.7f, 2.0f});
  AddLook(table, meshes::Box({26.0f, 0.6f, 22.0f}),
          LitMaterial(Color(0.98f, 0.72f, 0.6f, 1), 0.2f));
  GameObject& wall = Pose("Back Wall", room.transform(), {0.0f, 4.0f, 9.0f});
  AddLook(wall, meshes::Box({30.0f, 12.0f, 0.4f}),
          LitMaterial(Color(0.98f, 0.85f, 0.76f, 1), 0.1f));
}

void BuildLevel(GameObject& root, HotWaterLevelType type) {
  auto& player = root.AddComponent<Player>();
  player.YFactor = 1.6f;
  // Gives the Player the type this template was built for, the same number that the data rows
  // carry.
  player.levelData.type = static_cast<int>(type);
  BuildRoom(root);
  BuildCandle(root, player, type);
  BuildPot(root, player);
  BuildPoses(root, player);
  BuildLighterAndEnd(root, player);
  BuildShapeHint(root, player);
  player.chooseStand = HasStand(type);
  if (player.chooseStand) BuildStands(root, player);
}

std::array<Template, kHotWaterLevelTypeCount> MakeLevels() {
  auto make = [](int i) {
    const auto type = static_cast<HotWaterLevelType>(i);
    return Template("HotWaterLevel" + std::string(HotWaterLevelTypeName(type)),
                    [type](GameObject& root) { BuildLevel(root, type); });
  };
  return {make(0), make(1), make(2), make(3), make(4), make(5)};
}

std::size_t Index(HotWaterLevelType type) {
  // An out-of-range type is mapped to entry 0, so the array access stays within bounds.
  const int i = static_cast<int>(type);
  return static_cast<std::size_t>(i >= 0 && i < kHotWaterLevelTypeCount ? i : 0);
}

}  // namespace

const Template& HotWaterLevel(HotWaterLevelType type) {
  // Built on the first call and kept until the program ends, so the pointers handed out by
  // HotWaterLevels stay valid.
  static const std::array<Template, kHotWaterLevelTypeCount> levels = MakeLevels();
  return levels[Index(type)];
}

std::vector<const Template*> HotWaterLevels() {
  std::vector<const Template*> out;
  for (int i = 0; i < kHotWaterLevelTypeCount; ++i) {
    // Position equals type number; the level kind relies on this when it indexes the list by a
    // row's type.
    out.push_back(&HotWaterLevel(static_cast<HotWaterLevelType>(i)));
  }
  return out;
}

// Targets for the values each candle drives; the others stay at 0.
const std::vector<HotWaterCandleData>& HotWaterLevelsData() {
  using T = HotWaterLevelType;
  // Rows are in order of play, not of type. Give a target only to a value the candle's script
  // drives: an undriven value with target 70 would stay at 0, its distance would be the full
  // target, outside the 0.7 share where the pull starts, and Shape would not return true.
  static const std::vector<HotWaterCandleData> data = {
      {static_cast<int>(T::Type1), 70.0f, 60.0f, 0.0f, 0.0f},
      {static_cast<int>(T::Type4), 60.0f, 55.0f, 65.0f, 0.0f},
      {static_cast<int>(T::Type2), 65.0f, 65.0f, 0.0f, 0.0f},
      {static_cast<int>(T::Type5), 70.0f, 60.0f, 0.0f, 0.0f},
      {static_cast<int>(T::Type3), 60.0f, 75.0f, 0.0f, 0.0f},
      {static_cast<int>(T::Type6), 0.0f, 75.0f, 0.0f, 0.0f},
  };
  return data;
}

}  // namespace cw::content
