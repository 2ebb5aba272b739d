/*
 * Builds the wax-mold levels and their manager in code, as templates whose builder functions run
 * on the root they are given. BuildLevel puts the player script on the root first; the Build
 * helpers then create the sand, cavities, stamp and candle poses from the mold's recipe and store
 * references to them in the player's fields. The order matters: the cavities' measurements feed
 * the candle poses, and the press animation needs the finished stamp. Templates and most meshes
 * are kept in function statics and shared, while materials are made per build. SandManager's
 * template lists the ordinary levels and adds the workshop around them.
 */
#include "candles/waxmold/wax_levels.h"

#include <array>
#include <cmath>
#include <map>

#include "candles/waxmold/molds.h"
#include "candles/waxmold/sand_game_script.h"
#include "candles/waxmold/sand_player_script.h"
#include "candles/waxmold/sand_player_script_with_animation_mold.h"
#include "common/candle_flame.h"
#include "common/confetti_burst.h"
#include "common/scene_kit.h"
#include "levelflow/level_marks.h"
#include "meta/photos/end_level_render_camera.h"
#include "platform/anim/anim.h"
#include "platform/camrig/camrig.h"
#include "platform/fx/paint.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/program_prewarm.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_sprites.h"
#include "waxmold/bottle_wax_script.h"
#include "waxmold/candel_height_asigner.h"
#include "waxmold/dreams/dream_object_mover.h"
#include "waxmold/enable_spotlight.h"
#include "waxmold/hot_wax_script.h"
#include "waxmold/lighter_script.h"
#include "waxmold/mesh_deformer_to_object.h"
#include "waxmold/sand_decoration_manager.h"
#include "waxmold/sand_game_decoration.h"
#include "waxmold/stand_creator.h"
#include "waxmold/wax_level_parts.h"
#include "waxmold/wax_meshes.h"
#include "waxmold/wax_props.h"
#include "waxmold/wick_script.h"

namespace cw::content {
namespace {

using Step = PourWaxBase::sandStep;
// The sand's surface is at height 0, so depths in the sand are negative.
constexpr float kFloor = -kCavityHeight;  // the cavity's base, at the imprint's bottom
constexpr float kWorkTableTop = -1.6f;    // under the tray's floor (tray at -0.35)

// Position and angles are world values even though the object has a parent, so a caller that works
// in the parent's own space has to convert first, as BuildMold does for its stamps.
GameObject& Pose(const std::string& name, Transform& parent, Vec3 position,
                 Vec3 euler = Vec3(0.0f)) {
  GameObject& go = GameObject::Create(name, &parent);
  go.transform().SetPosition(position);
  go.transform().SetEulerAngles(euler);
  return go;
}

GameObject& VCam(const std::string& name, Transform& parent, Vec3 position, Vec3 lookAt,
                 int priority, float fov = 50.0f) {
  GameObject& go = Pose(name, parent, position);
  // The position has to be set before this, as the direction is worked out from where the camera
  // stands.
  go.transform().LookAt(lookAt);
  auto& cam = go.AddComponent<VirtualCamera>();
  cam.priority = priority;
  cam.lens.fieldOfView = fov;
  return go;
}

// Makes a new material at each call, so cavities that share a mesh still have a material of their
// own.
std::shared_ptr<Material> WaxMaterial() {
  auto m = Material::Create("Wax");
  m->SetColor(Color(1.0f, 0.98f, 0.95f, 1.0f));
  return m;
}

std::shared_ptr<Material> SandMaterial() {
  return LitMaterial(Color(0.9f, 0.7f, 0.48f, 1.0f), 0.05f);
}

// How a level looks: the shipped levels and the VIP ones (a pearly sand in a golden tray and a
// golden stamp).
struct LevelLook {
  bool vip = false;
  Color sand{0.9f, 0.7f, 0.48f, 1.0f};
  Color tray{0.55f, 0.36f, 0.24f, 1.0f};
};

const LevelLook kVipLook{true, Color(0.93f, 0.84f, 0.96f, 1.0f), Color(0.95f, 0.72f, 0.25f, 1.0f)};

}  // namespace

namespace {

// What BuildLighting needs to know of a cavity; the entries are in recipe order, which becomes the
// order of the standing candles.
struct CavityInfo {
  Vec3 position;  // of the cavity's base (lying)
  Vec2 minimum;   // of its silhouette
  Vec2 maximum;
};

void BuildCavities(GameObject& root, SandPlayerScript& player, const MoldRecipe& recipe,
                   std::vector<CavityInfo>& info) {
  GameObject& holder = GameObject::Create("Cavities", &root.transform());
  player.MeshDeformersHolder = Ref<GameObject>(holder);
  GameObject& wicks = GameObject::Create("Wicks", &root.transform());
  player.WicksHolder = Ref<GameObject>(wicks);
  // The key is the silhouette's address, so levels of the same mold share the mesh. This needs the
  // recipes to stay at fixed addresses for the whole run; a recipe copied to a temporary would
  // leave a stale key behind.
  static std::map<const Silhouette*, std::shared_ptr<Mesh>> cache;
  int wickIndex = 0;
  // Counted ahead of the loop because BuildWick takes the total along with the running number,
  // which starts at 1 and goes on across cavities.
  const int wickCount = [&] {
    int n = 0;
    for (const CavityRecipe& c : recipe.cavities) n += static_cast<int>(c.wicks.size());
    return n;
  }();
  for (std::size_t ci = 0; ci < recipe.cavities.size(); ++ci) {
    const CavityRecipe& c = recipe.cavities[ci];
    auto& mesh = cache[&c.shape];
    if (!mesh) mesh = CavityMesh(c.shape);
    // The recipe's offsets are flat, so their y becomes the world's z.
    const Vec3 base(c.offset.x, kFloor, c.offset.y);
    GameObject& cavity = Pose("Cavity " + std::to_string(ci + 1), holder.transform(), base);
    AddLook(cavity, mesh, WaxMaterial());
    cavity.AddComponent<MeshCollider>();
    cavity.AddComponent<PaintableSurface>();
    auto& deformer = cavity.AddComponent<MeshDeformerToObject>();
    deformer.radius = 0.42f;
    deformer.strength = 6.0f;
    deformer.strengthFactorOverTime = 1.0f;
    deformer.distanceBetweenPoints = 0.22f;
    deformer.spotEdgeMargin = 0.12f;  // most of a piece (0.12..0.17 half wide) stays inside
    // The burning wax glows from the top of the standing candle (its wick end, local +z).
    auto& glow = cavity.AddComponent<CandelHeightAsigner>();
    glow.glowDir = CandelHeightAsigner::GlowDir::AlongZ;
    glow.updatePositions = true;
    // The deformer and the cavity's wicks share this holder: BuildWick gets its transform below,
    // so it has to exist before the wick loop.
    GameObject& fires = GameObject::Create("FirePosHolder", &cavity.transform());
    deformer.FirePosHolder = Ref<GameObject>(fires);
    info.push_back({base, c.shape.min(), c.shape.max()});
    for (const Vec2& w : c.wicks) {
      ++wickIndex;
      // The base is at -kCavityHeight, so adding kCavityHeight + 0.02 puts the wick's spot at
      // height 0.02, just above the sand's surface, whatever the cavity's depth.
      const Vec3 spot = base + Vec3(w.x, kCavityHeight + 0.02f, w.y);
      BuildWick(wicks.transform(), cavity, fires.transform(), spot, wickIndex, wickCount);
    }
  }
}

void BuildSand(GameObject& root, SandPlayerScript& player, const MoldRecipe& recipe,
               const LevelLook& look) {
  std::vector<std::pair<const Silhouette*, Vec2>> shapes;
  for (const CavityRecipe& c : recipe.cavities) shapes.emplace_back(&c.shape, c.offset);
  GameObject& sand = GameObject::Create("Sand", &root.transform());
  GameObject& surface = GameObject::Create("Sand Surface", &sand.transform());
  auto& skinned = surface.AddComponent<SkinnedMeshRenderer>();
  // The mold type alone is enough as the key: the imprints come from the recipe, while an ordinary
  // and a VIP level of one mold differ only in material, set below.
  static std::map<MoldType, std::shared_ptr<Mesh>> sands;
  auto& mesh = sands[recipe.type];
  if (!mesh) mesh = SandMesh(shapes, 9.0f, 94, kCavityHeight);
  skinned.SetSharedMesh(mesh);
  skinned.SetSharedMaterial(look.vip ? LitMaterial(look.sand, 0.25f) : SandMaterial());
  player.Sand = Ref<GameObject>(sand);
  player.sandMesh = Ref<GameObject>(surface);
  // Under the sand: where stray wax and decorations end.
  GameObject& table = Pose("Table", sand.transform(), {0.0f, kFloor - 0.15f, 0.0f});
  table.AddComponent<BoxCollider>().size = Vec3(14.0f, 0.1f, 14.0f);
  // The tray the sand lies in.
  GameObject& tray = Pose("Tray", sand.transform(), {0.0f, -0.35f, 0.0f});
  AddLook(tray, TrayMesh(9.0f), LitMaterial(look.tray, look.vip ? 0.85f : 0.3f));
}

void BuildMold(GameObject& root, SandPlayerScript& player, const MoldRecipe& recipe,
               const LevelLook& look) {
  GameObject& poses = GameObject::Create("Mold Poses", &root.transform());
  GameObject& mold = Pose("Mold", root.transform(), {0.0f, 3.0f, 1.2f}, {-30.0f, 0.0f, 0.0f});
  for (std::size_t i = 0; i < recipe.cavities.size(); ++i) {
    const CavityRecipe& c = recipe.cavities[i];
    // Pose takes world values, so the offset goes through the mold's transform, which must already
    // be placed and tipped. Repeating the mold's -30 degrees leaves the stamp unturned relative to
    // the mold, and it follows when the mold moves.
    GameObject& part = Pose("Stamp " + std::to_string(i + 1), mold.transform(),
                            mold.transform().TransformPoint(Vec3(c.offset.x, 0.0f, c.offset.y)),
                            {-30.0f, 0.0f, 0.0f});
    static std::map<const Silhouette*, std::shared_ptr<Mesh>> stamps;
    auto& stamp = stamps[&c.shape];
    if (!stamp) stamp = StampMesh(c.shape);
    AddLook(part, stamp,
            LitMaterial(look.vip ? Color(1.0f, 0.8f, 0.3f, 1.0f) : recipe.stampColor, 0.75f));
  }
  GameObject& handle = GameObject::Create("Handle", &mold.transform());
  // The handle and the plate are placed in the mold's tipped space, above kCavityHeight; world
  // positions would leave them off the stamp's axis.
  handle.transform().SetLocalPosition({0.0f, kCavityHeight + 0.45f, 0.0f});
  AddLook(handle, meshes::Capsule(0.22f, 1.0f, 20),
          LitMaterial(Color(0.95f, 0.95f, 0.97f, 1), 0.8f));
  GameObject& plate = GameObject::Create("Plate", &mold.transform());
  plate.transform().SetLocalPosition({0.0f, kCavityHeight + 0.04f, 0.0f});
  AddLook(plate, meshes::Cylinder(0.55f, 0.08f, 28),
          LitMaterial(Color(0.95f, 0.95f, 0.97f, 1), 0.8f));
  player.Mold = Ref<GameObject>(mold);
  player.Display =
      Ref<GameObject>(Pose("Display", poses.transform(), {0.0f, 1.6f, 0.4f}, {-20.0f, 0.0f, 0.0f}));
  // These three poses run straight down: 0.6 above the sand, level with its surface, then at the
  // cavities' base. EndPosAfterMold is up and away from the pouring camera.
  player.StartPos = Ref<GameObject>(Pose("StartPos", poses.transform(), {0.0f, 0.6f, 0.0f}));
  player.SandPos = Ref<GameObject>(Pose("SandPos", poses.transform(), {0.0f, 0.0f, 0.0f}));
  player.EndPos = Ref<GameObject>(Pose("EndPos", poses.transform(), {0.0f, kFloor, 0.0f}));
  player.EndPosAfterMold = Ref<GameObject>(
      Pose("EndPosAfterMold", poses.transform(), {0.0f, 9.0f, 5.0f}, {-40.0f, 0.0f, 0.0f}));
}

}  // namespace

namespace {

void BuildLighting(GameObject& root, SandPlayerScript& player, const MoldRecipe& recipe,
                   const std::vector<CavityInfo>& info) {
  GameObject& poses = GameObject::Create("Candle Poses", &root.transform());
  float width = 0.0f;
  for (const CavityInfo& c : info) width += c.maximum.x - c.minimum.x;
  // Centres the row about x = 0, with gaps of 0.3. Two candles 2 wide give a width of 4 and a
  // start at -2.15: the first spans -2.15 to -0.15, the second 0.15 to 2.15.
  float x = -width * 0.5f - 0.15f * static_cast<float>(info.size() - 1);
  for (std::size_t i = 0; i < info.size(); ++i) {
    const CavityInfo& c = info[i];
    const float w = c.maximum.x - c.minimum.x;
    // Standing (turned -90 about X) the silhouette's bottom is at -minimum.y below the pivot.
    const Vec3 standing(x - c.minimum.x + (info.size() == 1 ? 0.0f : 0.0f), 0.35f - c.minimum.y,
                        -0.8f);
    x += w + 0.3f;
    GameObject& display =
        Pose("Display " + std::to_string(i + 1), poses.transform(), standing, {-90.0f, 0.0f, 0.0f});
    // Both lists get the same object, so moving it changes the display pose and the candle's place
    // together.
    player.PosForDisplayTheCandle.emplace_back(display);
    player.CandlePos.emplace_back(display);
  }
  BuildLightingRig(root, player, recipe.chooseStand);
}

}  // namespace

namespace {

// The order of the list is the order of play. ChooseStand goes in between cooling and lighting
// only if the recipe asks for it; BuildLighting passes the same flag to the lighting rig, so the
// two agree.
std::vector<Step> StepsFor(const MoldRecipe& recipe) {
  std::vector<Step> s = {Step::Init, Step::PourWax, Step::PutTheWick, Step::Decorations,
                         Step::WaxCooling};
  if (recipe.chooseStand) s.push_back(Step::ChooseStand);
  s.push_back(Step::SetTheWickOnFire);
  s.push_back(Step::Fire);
  return s;
}

// Molds pressed by an animation rather than moved by the level: the stamp drops from where it
// hovers into the sand, holds while the imprint deepens, and plays back when the finger lifts.
bool AnimatedPress(MoldType type) {
  return type == MoldType::Like || type == MoldType::Coke || type == MoldType::Smoke ||
         type == MoldType::PinePhone;
}

// Shared by the clip and by the player's two animation times, so that they can't drift apart.
constexpr float kPressSeconds = 0.9f;

// Built once and shared by the levels with an animated press, so a change to it reaches all of
// them.
std::shared_ptr<const AnimatorController> MoldPressController() {
  static const auto controller = [] {
    auto clip = AnimationClip::Create("MoldPress", kPressSeconds, false);
    // The stamp meets the sand at 0.9 * 0.55 = 0.495 seconds; the remaining 0.405 seconds take it
    // from 0.05 above the surface down to kFloor.
    const float touch = kPressSeconds * 0.55f;
    auto keys = [touch](float a, float b, float c) {
      return AnimationCurve({{0.0f, a}, {touch, b}, {kPressSeconds, c}});
    };
    // From the display pose (hovering, tipped towards the camera) to the sand, then to the bottom.
    clip->SetLocalPosition("", keys(0.0f, 0.0f, 0.0f), keys(1.6f, 0.05f, kFloor),
                           keys(0.4f, 0.0f, 0.0f));
    clip->SetLocalEulerAngles("", keys(-20.0f, 0.0f, 0.0f), keys(0.0f, 0.0f, 0.0f),
                              keys(0.0f, 0.0f, 0.0f));
    AnimatorControllerBuilder b("MoldPress");
    // Starts at 0, so the press rests on its first frame until the parameter is raised.
    b.Float("Speed", 0.0f);
    b.State("Press", clip).SpeedParameter("Speed");
    return b.Build();
  }();
  return controller;
}

// Returns the base type so that BuildLevel treats both kinds alike; AnimateMold finds the animated
// kind again by its cast.
SandPlayerScript& AddPlayer(GameObject& root, MoldType type) {
  if (!AnimatedPress(type)) return root.AddComponent<SandPlayerScript>();
  auto& player = root.AddComponent<SandPlayerScriptWithAnimationMold>();
  player.sandAnimationTime = kPressSeconds;
  player.endAnimationTime = kPressSeconds;
  player.timer = 2.0f;
  return player;
}

void AnimateMold(GameObject& root, SandPlayerScript& player) {
  auto* animated = dynamic_cast<SandPlayerScriptWithAnimationMold*>(&player);
  // An ordinary player leaves here with nothing changed. So does an animated one whose Mold isn't
  // set yet, which is why BuildMold has to come first.
  if (animated == nullptr || !player.Mold) return;
  player.Mold->AddComponent<Animator>().SetController(MoldPressController());
  GameObject& wax = VCam("Cam Wax", root.transform(), {0.0f, 7.0f, -6.8f}, {0.0f, -0.6f, 0.6f}, 12);
  // Kept inactive so that its priority of 12 doesn't compete with the 10 of "Cam Pour" until it is
  // switched on.
  wax.SetActive(false);
  animated->waxCamPos = Ref<GameObject>(wax);
}

void BuildLevel(GameObject& root, MoldType type, const LevelLook& look) {
  // The lighter's flame, the stands, the confetti and the burning wax show only later: compiled
  // now (the burning wax through a hidden swatch of it).
  root.AddComponent<ProgramPrewarm>();
  GameObject& swatch = GameObject::Create("Burning Wax Swatch", &root.transform());
  // The shader name has to match litWaxShader below, or the prewarmed program won't be the one the
  // burning wax uses.
  AddLook(swatch, meshes::Box(Vec3(0.01f)), Material::Create("CandleGlow"));
  swatch.SetActive(false);
  const MoldRecipe& recipe = Mold(type);
  SandPlayerScript& player = AddPlayer(root, type);
  player.moldType = type;
  player.specialLevels = look.vip ? SpecialLevels::RV : SpecialLevels::Default;
  player.sandSteps = StepsFor(recipe);
  player.MoldCreateSpeed = 10.0f;
  player.litWaxShader = "CandleGlow";
  VCam("Cam Pour", root.transform(), {0.0f, 7.4f, -7.4f}, {0.0f, -0.6f, 0.6f}, 10);
  // Filled by BuildCavities and read by BuildLighting; in the other order no candle would get a
  // pose.
  std::vector<CavityInfo> info;
  BuildSand(root, player, recipe, look);
  BuildCavities(root, player, recipe, info);
  BuildMold(root, player, recipe, look);
  AnimateMold(root, player);
  BuildBottle(root, player);
  BuildDecorations(root, player);
  BuildLighting(root, player, recipe, info);
  // On a dreaming level the candle travels with its lighters and cameras; the workshop stays.
  auto& dream = root.AddComponent<DreamObjectMover>();
  // The candles' feet, where they stand once turned up to be lit.
  GameObject& foot = GameObject::Create("Dream Spot", &root.transform());
  foot.transform().SetLocalPosition({0.0f, 0.35f, -0.8f});
  dream.anchor = Ref<GameObject>(foot);
  // Looks the objects up by name, so this runs after the builders, and a renamed object would
  // silently stay visible. A name that isn't found is skipped.
  for (const char* scenery : {"Sand", "Mold", "Bottle", "Decoration"}) {
    if (Transform* t = root.transform().Find(scenery))
      dream.objectsToHide.emplace_back(t->gameObject());
  }
}

// The enum's value is the position in the array, which WaxMoldLevel relies on. The sixteen calls
// have to keep step with kMoldTypeCount when a mold is added.
std::array<Template, kMoldTypeCount> MakeLevels() {
  auto make = [](int i) {
    const auto type = static_cast<MoldType>(i);
    Template level("WaxLevel" + std::string(MoldTypeName(type)),
                   [type](GameObject& root) { BuildLevel(root, type, LevelLook{}); });
    // What the level's player reports, readable without building the level.
    MarkLevelTemplate(level, type, SpecialLevels::Default);
    return level;
  };
  return {make(0), make(1), make(2),  make(3),  make(4),  make(5),  make(6),  make(7),
          make(8), make(9), make(10), make(11), make(12), make(13), make(14), make(15)};
}

// Made on first use and then kept for the whole run, so the pointers and references handed out
// below stay valid.
const std::array<Template, kMoldTypeCount>& Levels() {
  static const std::array<Template, kMoldTypeCount> levels = MakeLevels();
  return levels;
}

// The VIP levels: special molds on the pearly sand.
constexpr std::array<MoldType, 3> kVipMolds = {MoldType::Squid, MoldType::Fennix, MoldType::Coke};

// These molds have an ordinary level too, hence the different name prefix. The mold still decides
// how it is pressed: Coke gets the animated press here as well, Squid and Fennix don't.
const std::array<Template, 3>& VipLevels() {
  auto make = [](int i) {
    const MoldType type = kVipMolds[static_cast<std::size_t>(i)];
    Template level("WaxLevelVip" + std::string(MoldTypeName(type)),
                   [type](GameObject& root) { BuildLevel(root, type, kVipLook); });
    MarkLevelTemplate(level, type, kVipLook.vip ? SpecialLevels::RV : SpecialLevels::Default);
    return level;
  };
  static const std::array<Template, 3> levels = {make(0), make(1), make(2)};
  return levels;
}

}  // namespace

std::vector<const Template*> WaxMoldVipLevels() {
  std::vector<const Template*> out;
  for (const Template& t : VipLevels()) out.push_back(&t);
  return out;
}

const Template& WaxMoldLevel(MoldType type) {
  const int i = static_cast<int>(type);
  // A value outside the enum gives the first level instead of reading past the array: both -1 and
  // kMoldTypeCount lead to index 0.
  return Levels()[static_cast<std::size_t>(i >= 0 && i < kMoldTypeCount ? i : 0)];
}

std::vector<const Template*> WaxMoldLevels() {
  std::vector<const Template*> out;
  for (const Template& t : Levels()) out.push_back(&t);
  return out;
}

const Template& SandManager() {
  static const Template manager("SandManager", [](GameObject& root) {
    root.AddComponent<ProgramPrewarm>();
    auto& script = root.AddComponent<SandGameScript>();
    for (int i = 0; i < kMoldTypeCount; ++i) {
      // Stores the address of the shared template, so listing the levels here builds none of them.
      script.waxMoldLevels.push_back(
          {&WaxMoldLevel(static_cast<MoldType>(i)), static_cast<MoldType>(i)});
    }
    GameObject& cam =
        VCam("Cam First", root.transform(), {0.0f, 7.0f, -6.5f}, {0.0f, 0.0f, 0.5f}, 15);
    // Inactive at first; at 15 its priority is above those of the level's own "Cam Pour" and "Cam
    // Wax".
    cam.SetActive(false);
    script.camFirstPosition = Ref<GameObject>(cam);
    GameObject& old = GameObject::Create("Old Sand", &root.transform());
    // No shapes and no depth give sand without imprints. The size, tray height and colours are
    // those of an ordinary level's sand, so one can take the other's place without a visible
    // shift.
    static const std::shared_ptr<Mesh> flat = SandMesh({}, 9.0f, 40, 0.0f);
    AddLook(old, flat, SandMaterial());
    GameObject& tray = Pose("Tray", old.transform(), {0.0f, -0.35f, 0.0f});
    AddLook(tray, TrayMesh(9.0f), LitMaterial(Color(0.55f, 0.36f, 0.24f, 1.0f), 0.3f));
    script.oldSand = Ref<GameObject>(old);
    auto& dream = root.AddComponent<DreamObjectMover>();
    dream.objectsToHide.emplace_back(old);
    // The workshop the level stands in: the work table and the wall behind it. The tray stands
    // on the table, whose top is under the tray's floor: nothing but sand may show in the
    // deepest imprint.
    GameObject& room = GameObject::Create("Workshop", &root.transform());
    // The box is 0.6 high, so a centre 0.3 below kWorkTableTop puts its top exactly there, at
    // -1.6.
    GameObject& table = Pose("Work Table", room.transform(), {0.0f, kWorkTableTop - 0.3f, 2.0f});
    AddLook(table, meshes::Box({26.0f, 0.6f, 22.0f}),
            LitMaterial(Color(0.98f, 0.72f, 0.6f, 1), 0.2f));
    // Twelve high around 4, the wall reaches down to -2, below the table's top, and the table runs
    // on behind it to z = 13, so no gap shows between them.
    GameObject& wall = Pose("Back Wall", room.transform(), {0.0f, 4.0f, 9.0f});
    AddLook(wall, meshes::Box({30.0f, 12.0f, 0.4f}),
            LitMaterial(Color(0.98f, 0.85f, 0.76f, 1), 0.1f));
    dream.objectsToHide.emplace_back(room);
    // The two colours of an entry are separate values, close but not derived from each other, so a
    // new tint has to be set in both.
    script.sands = {
        {{"Pink", Color(0.98f, 0.7f, 0.78f, 1)}, Color(0.98f, 0.74f, 0.8f, 1)},
        {{"Mint", Color(0.6f, 0.92f, 0.8f, 1)}, Color(0.66f, 0.9f, 0.8f, 1)},
        {{"Night", Color(0.35f, 0.38f, 0.6f, 1)}, Color(0.42f, 0.45f, 0.66f, 1)},
        {{"Gold", Color(0.98f, 0.82f, 0.4f, 1)}, Color(0.98f, 0.84f, 0.5f, 1)},
    };
  });
  return manager;
}

}  // namespace cw::content
