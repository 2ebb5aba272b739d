/*
 * Assembles the shared objects of a wax level in code and wires them together: each builder
 * creates its objects under the parents it is given, then stores references to them in the
 * scripts, the player or a returned kit. Positions are mostly world coordinates, set through Pose,
 * while small attached parts use local ones. BuildLightingRig is the widest step: it sets up the
 * cameras, calls BuildPhotoCamera and BuildLighterKit, and adds the stand creator on request. It
 * reads the candle's display poses from the player, so those must be filled in first. Much of what
 * is built starts inactive or not playing and waits to be switched on.
 */
#include "waxmold/wax_level_parts.h"

#include <string>
#include <vector>

#include "common/candle_flame.h"
#include "common/confetti_burst.h"
#include "common/scene_kit.h"
#include "meta/photos/end_level_render_camera.h"
#include "platform/camrig/camrig.h"
#include "platform/fx/effects.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_sprites.h"
#include "waxmold/bottle_wax_script.h"
#include "waxmold/enable_spotlight.h"
#include "waxmold/lighter_script.h"
#include "waxmold/sand_decoration_manager.h"
#include "waxmold/sand_game_decoration.h"
#include "waxmold/stand_creator.h"
#include "waxmold/wax_props.h"
#include "waxmold/wick_script.h"

namespace cw::content {
namespace {

// Position and angles are set in world space after parenting, so a parent's own turn or offset
// does not shift them. The bottle's poses rely on this: their parent is turned by 90 degrees, yet
// x = 5 still means world x = 5.
GameObject& Pose(const std::string& name, Transform& parent, Vec3 position,
                 Vec3 euler = Vec3(0.0f)) {
  GameObject& go = GameObject::Create(name, &parent);
  go.transform().SetPosition(position);
  go.transform().SetEulerAngles(euler);
  return go;
}

// The position has to be in place before LookAt, because the viewing direction is worked out from
// it.
GameObject& VCam(const std::string& name, Transform& parent, Vec3 position, Vec3 lookAt,
                 int priority, float fov = 50.0f) {
  GameObject& go = Pose(name, parent, position);
  go.transform().LookAt(lookAt);
  auto& cam = go.AddComponent<VirtualCamera>();
  cam.priority = priority;
  cam.lens.fieldOfView = fov;
  return go;
}

// A flat ring marker lying on the ground (a sprite faces -Z; turned to face up).
GameObject& FlatSprite(const std::string& name, Transform& parent, std::shared_ptr<Sprite> sprite,
                       float size, Color color) {
  GameObject& go = GameObject::Create(name, &parent);
  go.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
  auto& s = go.AddComponent<SpriteRenderer>();
  s.sprite = std::move(sprite);
  s.color = color;
  // The sprite's unscaled width in world units. A sprite 128 pixels wide at 100 pixels per unit is
  // 1.28 units, so a size of 0.5 gives a scale of about 0.39. Without a sprite the width counts as
  // 1, and the lower bound of 0.001 keeps the division finite.
  const float native = s.sprite ? s.sprite->rect.z / s.sprite->pixelsPerUnit : 1.0f;
  go.transform().SetLocalScale(Vec3(size / std::max(native, 0.001f)));
  return go;
}

// Aims at the average of the display poses, so candles at x = -1 and x = 1 are framed around x =
// 0. With no poses the target stays at the origin and the division by zero is skipped.
void BuildPhotoCamera(GameObject& root, const GameObject& wallPicture, const PourWaxBase& player) {
  GameObject& marker = GameObject::Create("End Level Render Camera", &root.transform());
  auto& end = marker.AddComponent<EndLevelRenderCamera>();
  GameObject& photo = GameObject::Create("Photo Camera", &marker.transform());
  Vec3 candle(0.0f);
  for (const Ref<GameObject>& d : player.PosForDisplayTheCandle)
    candle += d->transform().position();
  if (!player.PosForDisplayTheCandle.empty())
    candle /= static_cast<float>(player.PosForDisplayTheCandle.size());
  photo.transform().SetPosition(wallPicture.transform().position());
  photo.transform().LookAt(candle);
  auto& camera = photo.AddComponent<Camera>();
  camera.fieldOfView = 70.0f;
  // The component is disabled and its object is inactive as well, so activating the object alone
  // does not make this camera draw.
  camera.SetEnabled(false);
  photo.SetActive(false);
  end.cameraObject = Ref<GameObject>(photo);
}

}  // namespace

// Worked through for a spot at the origin: the marker lies at z = 0.2, the wick's tip at 0.62 and
// the fire position at 0.66, just beyond the tip. Changing the wick's length means changing the
// 0.42 here as well, or the flame will no longer sit on the tip.
void BuildWick(Transform& wicks, GameObject& cavity, Transform& fires, Vec3 spot, int wickIndex,
               int wickCount, float dragHeight) {
  // Fire position on the tip of the placed wick: the wick lies along +Z centred on its
  // marker (z + 0.2), its tip 0.42 further on (up once the candle stands).
  GameObject& fire = Pose("Fire " + std::to_string(wickIndex), fires,
                          spot + Vec3(0.0f, 0.04f, 0.2f + 0.42f + 0.04f));
  fire.SetTag("SetFirePoint");
  fire.AddComponent<SphereCollider>().radius = 0.32f;
  GameObject& placeholder = GameObject::Create("Flame Spot", &fire.transform());
  auto& ps = AddCandleFlame(placeholder);
  // The flame stays unlit until something plays it.
  ps.main.playOnAwake = false;
  RoundParticles(placeholder);
  if (auto* r = placeholder.GetComponent<ParticleSystemRenderer>())
    r->SetRenderMode(ParticleRenderMode::Alpha);
  GameObject& glow = GameObject::Create("Wick Light", &fire.transform());
  // Local to the fire object, so the light keeps its offset from the flame when that object is
  // moved or turned.
  glow.transform().SetLocalPosition({0.0f, 0.0f, 0.3f});
  auto& light = glow.AddComponent<Light>();
  light.type = LightType::Point;
  light.color = Color(1.0f, 0.7f, 0.35f, 1);
  light.intensity = 1.6f;
  light.range = 3.0f;
  auto& spotlight = glow.AddComponent<EnableSpotlight>();
  // The first and last keys are both 1, so a repeat of the curve joins without a jump in
  // brightness.
  spotlight.flickeringCurve =
      AnimationCurve({{0.0f, 1.0f}, {0.15f, 0.8f}, {0.3f, 1.05f}, {0.5f, 0.9f}, {0.8f, 1.0f}});
  // The wick: its parent holds the wick first and the marker second.
  GameObject& slot = GameObject::Create("Wick " + std::to_string(wickIndex), &wicks);
  // Creation order sets the child order described above: the marker, the start poses and the plane
  // must all be created after the wick.
  GameObject& wick = GameObject::Create("Wick", &slot.transform());
  BuildWickLook(wick);
  auto& box = wick.AddComponent<BoxCollider>();
  box.size = Vec3(0.12f, 0.12f, 0.85f);
  box.center = Vec3(0.0f, 0.0f, 0.0f);
  GameObject& marker = Pose("Wick Pos", slot.transform(), spot + Vec3(0.0f, 0.04f, 0.2f));
  auto& zone = marker.AddComponent<BoxCollider>();
  zone.size = Vec3(0.5f, 0.5f, 0.8f);
  GameObject& line = FlatSprite("Marker Line", marker.transform(), UiSprites::RoundedRect(), 0.25f,
                                Color::white());
  // Stretches the scale FlatSprite has just set instead of replacing it. The width becomes 0.25 *
  // 0.5 = 0.125 and, for a square sprite, the length 0.25 * 3.2 = 0.8, which matches the zone's
  // length. The sprite lies flat, so its local Y runs along the wick.
  line.transform().SetLocalScale(line.transform().localScale() * Vec3(0.5f, 3.2f, 1.0f));
  auto& ws = wick.AddComponent<WickScript>();
  // Wick indices start at 1, and this centres them around zero: one wick gives 0, two give -0.5
  // and 0.5, three give -1, 0 and 1. With two wicks the init poses therefore stand at x = -0.55
  // and x = 0.55.
  const float side = static_cast<float>(wickIndex - 1) - static_cast<float>(wickCount - 1) * 0.5f;
  ws.StartPos = Ref<GameObject>(
      Pose("Wick Start", slot.transform(), {3.2f, dragHeight - 0.05f, -2.6f + 0.3f * side}));
  ws.InitPos =
      Ref<GameObject>(Pose("Wick Init", slot.transform(), {1.1f * side, dragHeight, -2.2f}));
  // A horizontal plane at the carrying height; the init pose lies exactly in it and the start pose
  // 0.05 below.
  GameObject& plane = Pose("Wick Plane", slot.transform(), {0.0f, dragHeight, 0.0f});
  AddPlaneNormal(plane, Vec3(0, 1, 0));
  plane.SetActive(false);
  ws.PlaneNormal = Ref<GameObject>(plane);
  ws.meshDeformer = Ref<GameObject>(cavity);
}

// Both poses are children of the bottle but hold world values, while the model is placed locally
// and so takes on the bottle's quarter turn.
void BuildBottle(GameObject& root, PourWaxBase& player) {
  GameObject& bottle = GameObject::Create("Bottle", &root.transform());
  // Turned a quarter so that the bottle tips sideways, its profile towards the camera.
  bottle.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
  auto& script = bottle.AddComponent<BottleWaxScript>();
  GameObject& model = GameObject::Create("Bottle Model", &bottle.transform());
  model.transform().SetLocalScale(Vec3(0.8f));
  BuildBottleLook(model, script);
  script.AllObjec = Ref<GameObject>(model);
  script.StartPos = Ref<GameObject>(
      Pose("Bottle Start", bottle.transform(), {5.0f, 4.2f, 0.0f}, {0.0f, 270.0f, 0.0f}));
  script.ToPos = Ref<GameObject>(
      Pose("Bottle To", bottle.transform(), {0.8f, 3.4f, -0.6f}, {0.0f, 270.0f, 0.0f}));
  GameObject& sight = GameObject::Create("Sight", &bottle.transform());
  // Shares x and z with the "Bottle To" pose, so the ring lies on the ground straight below it.
  sight.transform().SetPosition({0.8f, 0.05f, -0.6f});
  FlatSprite("Sight Ring", sight.transform(), UiSprites::Ring(),
             2.0f * BottleWaxScript::kSightRadius, Color(1, 0, 0, 1));
  sight.SetActive(false);
  script.sight = Ref<GameObject>(sight);
  bottle.SetActive(false);
  player.bottleWax = Ref<BottleWaxScript>(script);
}

// Creates one shaker per decoration type. They all share a single play pose and a single sight
// ring, so moving or hiding either one affects every shaker.
void BuildDecorations(GameObject& root, PourWaxBase& player) {
  GameObject& tool = GameObject::Create("Decoration", &root.transform());
  auto& decoration = tool.AddComponent<SandGameDecoration>();
  GameObject& play =
      Pose("Shaker Play", tool.transform(), {0.0f, 2.4f, -0.6f}, {-135.0f, 0.0f, 0.0f});
  decoration.StartPos = Ref<GameObject>(play);
  decoration.dragFactor = 1.0f;
  GameObject& sight = GameObject::Create("Shaker Sight", &tool.transform());
  FlatSprite("Sight Ring", sight.transform(), UiSprites::Ring(), 0.5f, Color(0, 1, 0, 1));
  sight.SetActive(false);
  // The index is cast straight to the type, so the enum's values must run from 0 to
  // kDecorationTypeCount - 1 without gaps. It also spaces the parked shakers one unit apart, from
  // x = -2, high above the table.
  for (int k = 0; k < kDecorationTypeCount; ++k) {
    const auto type = static_cast<DecorationType>(k);
    GameObject& shaker =
        Pose(std::string("Shaker ") + std::string(DecorationTypeName(type)), tool.transform(),
             {-2.0f + 1.0f * static_cast<float>(k), 16.0f, 6.0f});
    auto& manager = shaker.AddComponent<SandDecorationManager>();
    manager.type = type;
    manager.decorationData.templates = DecorationPieces(type);
    manager.playPosition = Ref<GameObject>(play);
    manager.sight = Ref<GameObject>(sight);
    manager.yOffset = 0.06f;
    manager.radius = 0.2f;
    manager.snapDistance = 0.05f;
    BuildShakerLook(shaker, manager, type);
    decoration.decorationManagers.emplace_back(&manager);
  }
  player.decorationScript = Ref<SandGameDecoration>(decoration);
}

// Needs at least one lighter template, and a LighterScript somewhere within the first one, as that
// instance becomes the parked lighter.
LighterKit BuildLighterKit(GameObject& root, Vec3 parkedAt, Vec3 toPos, float planeZ,
                           Vec3 confettiAt) {
  LighterKit kit;
  // The lighter waiting off screen; the chosen one takes its place.
  GameObject& lighters = GameObject::Create("Lighters", &root.transform());
  GameObject& parked = LighterTemplates().front()->Instantiate(&lighters.transform());
  parked.transform().SetPosition(parkedAt);
  auto* lighter = parked.GetComponentInChildren<LighterScript>(true);
  lighter->ToPos = Ref<GameObject>(Pose("Lighter To", root.transform(), toPos));
  GameObject& plane = Pose("Lighter Plane", root.transform(), {0.0f, 0.0f, planeZ});
  AddPlaneNormal(plane, Vec3(0, 0, -1));
  lighter->PlaneNormal = Ref<GameObject>(plane);
  kit.lighter = Ref<LighterScript>(lighter);
  const std::vector<const Template*> kinds = LighterTemplates();
  const std::vector<WaxBarOption> options = WaxLighterOptions();
  // Options and templates are paired by position, so both lists must keep the same order and there
  // must be an option for every template.
  for (std::size_t i = 0; i < kinds.size(); ++i) kit.kinds.push_back({options[i], kinds[i]});
  // A plain pointer to the template; the kit does not own it.
  kit.wickFlame = &WickFlame();
  GameObject& confetti = Pose("Confetti", root.transform(), confettiAt);
  auto& burst = AddConfettiBurst(confetti);
  burst.main.playOnAwake = false;
  kit.confetti = Ref<ParticleSystem>(burst);
  return kit;
}

void BuildLightingRig(GameObject& root, PourWaxBase& player, bool chooseStand) {
  // The virtual cameras' priorities rise from 20 for this view to 25 for the stand and 30 for the
  // end of the level. All of them start inactive.
  player.CamPos = Ref<GameObject>(
      VCam("CamPos", root.transform(), {0.0f, 3.0f, -10.5f}, {0.0f, 1.6f, 0.0f}, 20));
  player.CamPos->SetActive(false);
  player.EndLevelCamPos = Ref<GameObject>(
      VCam("EndLevelCamPos", root.transform(), {0.0f, 2.6f, -11.5f}, {0.0f, 1.3f, 0.0f}, 30));
  player.EndLevelCamPos->SetActive(false);
  player.WallPictureCamPos =
      Ref<GameObject>(Pose("WallPictureCamPos", root.transform(), {0.0f, 1.8f, -6.0f}));
  // Has to follow the line that sets WallPictureCamPos, since the photo camera copies its position
  // from there.
  BuildPhotoCamera(root, *player.WallPictureCamPos, player);
  // The target's z equals the plane's z, both -2.6, so the lighter's destination lies in its own
  // plane. Change the two together.
  LighterKit kit =
      BuildLighterKit(root, {5.0f, 1.0f, -2.0f}, {1.6f, 1.2f, -2.6f}, -2.6f, {0.0f, 3.2f, -1.5f});
  player.lighterScript = kit.lighter;
  player.lighters = std::move(kit.kinds);
  player.fireWickEffect = kit.wickFlame;
  player.endLevelEffect = kit.confetti;
  if (chooseStand) {
    GameObject& stands = GameObject::Create("Stand Creator", &root.transform());
    auto& creator = stands.AddComponent<StandCreator>();
    creator.standData = StandList();
    // With a stand to choose, at least one display pose is required, because depth is taken from
    // the first.
    const Vec3 middle = player.PosForDisplayTheCandle.front()->transform().position();
    // Several candles share a stand centred at x = 0; a single one has the stand stop beneath it,
    // so a pose at x = 0.5 gives 0.5.
    const float centre = player.PosForDisplayTheCandle.size() > 1 ? 0.0f : middle.x;
    // Start, middle and exit share height and depth, so the three lie on one line along X, from -6
    // to 6.
    creator.startPosition =
        Ref<GameObject>(Pose("Stand Start", stands.transform(), {-6.0f, 0.2f, middle.z}));
    creator.middlePosition =
        Ref<GameObject>(Pose("Stand Middle", stands.transform(), {centre, 0.2f, middle.z}));
    creator.exitPosition =
        Ref<GameObject>(Pose("Stand Exit", stands.transform(), {6.0f, 0.2f, middle.z}));
    creator.standCamera = Ref<GameObject>(
        VCam("Stand Cam", stands.transform(), {0.0f, 2.8f, -10.5f}, {0.0f, 1.2f, 0.0f}, 25));
    creator.standCamera->SetActive(false);
    player.standCreator = Ref<StandCreator>(creator);
  }
}

// The photo-wall view: a camera (never drawing by itself) at WallPictureCamPos looking at where
// the finished candle stands; the photo is taken from its pose.
}  // namespace cw::content
