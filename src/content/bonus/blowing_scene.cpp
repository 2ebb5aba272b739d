/*
 * Builds the candle-blowing bonus scene from code and registers it under the name "Blowing".
 * BuildBlowing makes the room and interface first, then the candles with their gifts, the
 * character, the cameras and the game manager, and wires them together through Ref fields. The
 * start and end z are shared by the walk's markers and the timing bar's ticks, which keeps a place
 * on the bar in line with a place on the path. Order matters: the cameras need the character's
 * PlayerController, and the prize camera needs the first candle's gift.
 */
#include "content/bonus/blowing_scene.h"

#include <cmath>
#include <string>
#include <vector>

#include "bonus/blowing/blowable_candle.h"
#include "bonus/blowing/blowing_auto_player.h"
#include "bonus/blowing/blowing_game_manager.h"
#include "bonus/blowing/camera_blender.h"
#include "bonus/blowing/mixing_camera_handler.h"
#include "bonus/blowing/player_controller.h"
#include "bonus/blowing/prize.h"
#include "bonus/bonus_autoplay.h"
#include "bonus/timing/tap_timing_bar.h"
#include "bonus/timing/tap_timing_controller.h"
#include "common/candle_flame.h"
#include "common/scene_kit.h"
#include "content/bonus/bonus_stage.h"
#include "content/bonus/bonus_ui.h"
#include "framework/camera/camera_controller.h"
#include "platform/camrig/camrig.h"
#include "platform/core/scene.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/render/render.h"
#include "platform/render/texture.h"
#include "services/uikit/ui_kit.h"

namespace cw::content {
namespace {

// The character walks away from the camera along +z; the candles stand beside its path.
constexpr float kRowX = 0.7f;
constexpr float kStartZ = -1.8f;  // where the character starts
constexpr float kSpanZ = 4.4f;    // the far end of the timing bar's span
// The last candle is 5.6 from the start, so this length still takes the character past it.
constexpr float kWalk = 6.0f;     // the longest walk
// Candle i takes entry i here and in the colour table. Both hold five entries, and the loop in
// BuildBlowing and the gift colour's remainder use 5 as a literal, so a change in number has to
// reach all four places.
const float kCandleZ[] = {-0.6f, 0.5f, 1.6f, 2.7f, 3.8f};
const Color kCandleColors[] = {{0.98f, 0.62f, 0.70f, 1},
                               {0.62f, 0.80f, 0.98f, 1},
                               {1.0f, 0.86f, 0.44f, 1},
                               {0.66f, 0.88f, 0.62f, 1},
                               {0.80f, 0.66f, 0.96f, 1}};

// The code string is the name a camera is asked for by. The flag has to be set along with it, as
// it tells the controller to use the string.
void AddCameraCode(GameObject& go, const std::string& code, int priority) {
  auto& controller = go.AddComponent<qel::camera::CameraController>();
  controller.useString = true;
  controller.cameraCodeAsString = code;
  controller.priority = priority;
}

VirtualCamera& AddView(const std::string& name, Transform* parent, Vec3 position, Vec3 lookAt,
                       int priority) {
  GameObject& go = GameObject::Create(name, parent);
  // Position and aim are in world space even under a parent. The position is set first because
  // LookAt works out the turn from where the object stands.
  go.transform().SetPosition(position);
  go.transform().LookAt(lookAt);
  auto& vc = go.AddComponent<VirtualCamera>();
  vc.lens.fieldOfView = 50.0f;
  vc.priority = priority;
  return vc;
}

// A gift box with a ribbon and a bow; bigger further down the row.
GameObject& BuildGift(Transform& parent, Vec3 at, float size, Color paper, Color ribbon) {
  GameObject& gift = GameObject::Create("Gift", &parent);
  gift.transform().SetPosition(at);
  GameObject& box = GameObject::Create("Box", &gift.transform());
  // Raised by half its size so the gift's origin is on the floor under it; gifts of different
  // sizes then all stand on the ground.
  box.transform().SetLocalPosition({0.0f, size * 0.5f, 0.0f});
  AddLook(box, meshes::Box(Vec3(size)), LitMaterial(paper, 0.35f));
  // Two bands cross over the box, one for each horizontal direction. They are 2 percent larger
  // than the box so their faces lie just outside its own and do not flicker against them.
  for (int i = 0; i < 2; ++i) {
    GameObject& band = GameObject::Create("Ribbon", &gift.transform());
    band.transform().SetLocalPosition({0.0f, size * 0.5f, 0.0f});
    const Vec3 dims = i == 0 ? Vec3(size * 1.02f, size * 1.02f, size * 0.16f)
                             : Vec3(size * 0.16f, size * 1.02f, size * 1.02f);
    AddLook(band, meshes::Box(dims), LitMaterial(ribbon, 0.6f));
  }
  for (float side : {-1.0f, 1.0f}) {
    GameObject& loop = GameObject::Create("Bow", &gift.transform());
    // The loops are flattened spheres whose undersides sink a little into the ribbon's top, so the
    // bow does not float.
    loop.transform().SetLocalPosition({side * size * 0.14f, size * 1.08f, 0.0f});
    loop.transform().SetLocalScale(Vec3(1.0f, 0.7f, 0.5f));
    AddLook(loop, meshes::Sphere(size * 0.16f, 12, 8), LitMaterial(ribbon, 0.6f));
  }
  return gift;
}

BlowableCandle& BuildCandle(int index) {
  // Candles grow down the row, from 0.55 for the first to 0.87 for the fifth.
  const float height = 0.55f + 0.08f * static_cast<float>(index);
  GameObject& root = GameObject::Create("Candle " + std::to_string(index + 1));
  root.transform().SetPosition({kRowX, 0.0f, kCandleZ[index]});
  GameObject& dish = GameObject::Create("Dish", &root.transform());
  dish.transform().SetLocalPosition({0.0f, 0.03f, 0.0f});
  AddLook(dish, meshes::Cylinder(0.26f, 0.06f, 32), LitMaterial(Color(0.95f, 0.93f, 0.9f), 0.7f));
  GameObject& body = GameObject::Create("Wax", &root.transform());
  // Parts are stacked by their centres: the dish is 0.06 tall, so the wax begins at 0.06. For the
  // first candle the wax ends at 0.61, and the wick runs from there to 0.69, where the flame is
  // placed. A change in one height has to be carried through the offsets above it.
  body.transform().SetLocalPosition({0.0f, 0.06f + height * 0.5f, 0.0f});
  AddLook(body, meshes::Cylinder(0.14f, height, 32), WaxMaterial(kCandleColors[index], 0.4f));
  GameObject& wick = GameObject::Create("Wick", &root.transform());
  wick.transform().SetLocalPosition({0.0f, 0.06f + height + 0.04f, 0.0f});
  AddLook(wick, meshes::Cylinder(0.015f, 0.08f, 8), LitMaterial(Color(0.15f, 0.12f, 0.1f), 0.1f));
  GameObject& flame = GameObject::Create("Flame", &root.transform());
  flame.transform().SetLocalPosition({0.0f, 0.06f + height + 0.08f, 0.0f});
  BuildWickFlame(flame, 0.26f);
  // Five flames in a row: each lights its own candle and gift, not the whole table.
  for (Light* light : flame.GetComponentsInChildren<Light>(true)) {
    // The lights exist only once BuildWickFlame has run, so this scaling has to come after it.
    light->intensity *= 0.35f;
    light->range *= 0.5f;
  }
  auto& candle = root.AddComponent<BlowableCandle>();
  candle.particleSystems.emplace_back(flame);
  const float size = 0.32f + 0.07f * static_cast<float>(index);
  // Shifting by two keeps a gift from matching its own candle: the fourth candle, index 3, gets
  // paper (3 + 2) % 5 = 0.
  const Color paper = kCandleColors[(index + 2) % 5];
  // BuildGift expects a world position, hence the candle's own position plus the sideways step.
  // That puts the gifts at x 1.42, on the far side of the candles from the walk.
  GameObject& gift =
      BuildGift(root.transform(), root.transform().position() + Vec3(0.72f, 0.0f, 0.0f), size,
                paper, Color(0.98f, 0.96f, 0.92f, 1));
  candle.prize = Ref<Prize>(gift.AddComponent<Prize>());
  return candle;
}

// A round little character with a party hat, facing +z.
GameObject& BuildCharacter() {
  GameObject& root = GameObject::Create("Character");
  root.transform().SetPosition({0.0f, 0.0f, kStartZ});
  // Scales the whole figure, so the offsets below are in unscaled units: the head's 1.12 ends up
  // about 0.9 above the ground.
  root.transform().SetLocalScale(Vec3(0.8f));
  GameObject& body = GameObject::Create("Body", &root.transform());
  body.transform().SetLocalPosition({0.0f, 0.45f, 0.0f});
  AddLook(body, meshes::Capsule(0.26f, 0.9f, 24), LitMaterial(Color(0.36f, 0.62f, 0.92f), 0.4f));
  GameObject& head = GameObject::Create("Head", &root.transform());
  head.transform().SetLocalPosition({0.0f, 1.12f, 0.0f});
  AddLook(head, meshes::Sphere(0.27f, 24, 16), LitMaterial(Color(1.0f, 0.84f, 0.70f), 0.3f));
  // Eyes and cheeks are children of the head, mirrored by the sign of side, and sit at positive z
  // because the character walks that way.
  for (float side : {-1.0f, 1.0f}) {
    GameObject& eye = GameObject::Create("Eye", &head.transform());
    eye.transform().SetLocalPosition({side * 0.1f, 0.06f, 0.24f});
    AddLook(eye, meshes::Sphere(0.04f, 10, 8), LitMaterial(Color(0.12f, 0.1f, 0.12f), 0.8f));
    GameObject& cheek = GameObject::Create("Cheek", &head.transform());
    cheek.transform().SetLocalPosition({side * 0.16f, -0.06f, 0.2f});
    AddLook(cheek, meshes::Sphere(0.065f, 10, 8), LitMaterial(Color(1.0f, 0.55f, 0.6f), 0.2f));
  }
  GameObject& mouth = GameObject::Create("Mouth", &head.transform());
  mouth.transform().SetLocalPosition({0.0f, -0.1f, 0.25f});
  AddLook(mouth, meshes::Sphere(0.045f, 10, 8), LitMaterial(Color(0.7f, 0.2f, 0.25f), 0.4f));
  GameObject& hat = GameObject::Create("Hat", &head.transform());
  hat.transform().SetLocalPosition({0.0f, 0.22f, 0.0f});
  // The outline goes out along the base and back to the axis at the tip, which gives a cone closed
  // underneath.
  const std::vector<Vec2> cone = {{0.0f, 0.0f}, {0.16f, 0.0f}, {0.0f, 0.36f}};
  AddLook(hat, meshes::Lathe(cone, 20, false), LitMaterial(Color(1.0f, 0.78f, 0.3f), 0.4f));
  return root;
}

std::shared_ptr<Sprite> RainbowSprite() {
  constexpr int w = 256, h = 8;
  auto tex = std::make_shared<Texture2D>(w, h, Color(0, 0, 0, 0));
  for (int x = 0; x < w; ++x) {
    // Dividing by w - 1 lets the last column reach exactly 1. The three cosines are a third of a
    // turn apart, and only 0.8 of a turn is used, so the strip runs from red to violet without
    // coming back to red.
    const float t = static_cast<float>(x) / (w - 1);
    const Color c(0.5f + 0.5f * std::cos(6.2832f * (t * 0.8f)),
                  0.5f + 0.5f * std::cos(6.2832f * (t * 0.8f - 0.33f)),
                  0.5f + 0.5f * std::cos(6.2832f * (t * 0.8f - 0.67f)), 1.0f);
    for (int y = 0; y < h; ++y) tex->SetPixel(x, y, c);
  }
  // Sends the written pixels to the texture; it has to follow the loop.
  tex->Apply();
  return Sprite::Create(tex, "rainbow");
}

// The timing bar "rainbowBar": a rainbow strip, a marker over each candle's stretch and a
// needle that swings over it.
TapTimingBar& BuildTimingBar(Transform& canvas) {
  using namespace uikit;
  RectTransform& root = Box("Rainbow Bar", canvas, {0.5f, 0}, {0.5f, 0}, {900, 150}, {0, 330});
  auto& bar = root.gameObject().AddComponent<TapTimingBar>();
  bar.id = "rainbowBar";
  AddImage(Box("Back", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 110}, {0, 0}),
           UiSprites::RoundedRect(), Color(0.2f, 0.14f, 0.16f, 0.8f));
  RectTransform& strip =
      Box("Strip", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {840, 60}, {0, 0});
  AddImage(strip, RainbowSprite(), Color::white());
  RectTransform& fill =
      Box("Fill", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {840, 60}, {0, 0});
  Image& fillImage = AddImage(fill, UiSprites::WhitePixel(), Color(1, 1, 1, 0.25f));
  // The fill method below only has an effect on an image of the Filled type.
  fillImage.type = Image::Type::Filled;
  fillImage.fillMethod = Image::FillMethod::Horizontal;
  // A tick over each candle: where the needle picks it.
  for (float z : kCandleZ) {
    // Turns a candle's z into its share of the span and then into a place on the 840 wide strip.
    // The first candle gives (-0.6 + 1.8) / 6.2, about 0.19, so its tick stands near x -257.
    const float r = (z - kStartZ) / (kSpanZ - kStartZ);
    AddImage(Box("Tick", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 70},
                 {-420.0f + 840.0f * r, 0.0f}),
             UiSprites::WhitePixel(), Color(1, 1, 1, 0.9f));
  }
  // The two markers sit at half the strip's width either side of its middle, so the needle's swing
  // ends where the strip does. A new strip width means changing these, the needle's start and the
  // ticks.
  RectTransform& from =
      Box("Needle From", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1}, {-420, 0});
  RectTransform& to =
      Box("Needle To", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1}, {420, 0});
  RectTransform& needle =
      Box("Needle", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {34, 140}, {-420, 0});
  AddImage(needle, UiSprites::RoundedRect(), Color(1, 1, 1, 1));
  AddImage(Box("Needle Core", needle.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {14, 120}, {0, 0}),
           UiSprites::RoundedRect(), Color(0.25f, 0.18f, 0.2f, 1));
  bar.handleStartTransform = Ref<RectTransform>(from);
  bar.handleEndTransform = Ref<RectTransform>(to);
  bar.handle = Ref<GameObject>(needle.gameObject());
  // One entry drives both the fill and the needle, which keeps the two showing the same value.
  qel::ui::ProgressBarFillData data;
  data.fillImage = Ref<Image>(fillImage);
  data.speedCalculator.speedCalculatorType = SpeedCalculatorType::Direct;
  data.setHandle = true;
  data.handle = Ref<RectTransform>(needle);
  bar.fillData.push_back(std::move(data));
  // The bar starts hidden and stays so until its object is made active.
  root.gameObject().SetActive(false);
  return bar;
}

// Call this after the PlayerController is on the character: the mixer's source is fetched from it
// here, once. First Look gets priority 11 and the other views 10, which ranks it above them.
void BuildCameras(GameObject& character) {
  AddCameraCode(
      AddView("First Look", nullptr, {-3.2f, 4.6f, -5.4f}, {0.5f, 0.3f, 1.2f}, 11).gameObject(),
      BlowingGameManager::kFirstLookCamera, 11);
  // Along the walk: three views from the start to the end of the row, mixed by the walk.
  GameObject& mix = GameObject::Create("Blowing Mix");
  mix.AddComponent<MixingCamera>().lens.fieldOfView = 50.0f;
  // Behind the character, swinging from over its shoulder to its side as it walks.
  const Vec3 offsets[] = {{-1.6f, 2.6f, -3.2f}, {-2.6f, 2.8f, -2.4f}, {-3.2f, 2.6f, -0.6f}};
  for (int i = 0; i < 3; ++i) {
    // The offset serves twice: as a first position aimed at the origin, and then as the distance
    // kept from the character being followed.
    VirtualCamera& view = AddView("Blowing View " + std::to_string(i + 1), &mix.transform(),
                                  offsets[i], Vec3(0.0f), 10);
    view.follow = Ref<GameObject>(character);
    view.followOffset = offsets[i];
    view.lookAt = Ref<GameObject>(character);
  }
  auto& mixer = mix.AddComponent<MixingCameraHandler>();
  Ref<PlayerController> walker(character.GetComponent<PlayerController>());
  // The lambda holds a Ref and tests it, so once the character is gone the ratio reads 0, the
  // start of the walk, instead of reaching into a dead object.
  mixer.ratioSource = [walker] { return walker ? walker->walkedRatio() : 0.0f; };
  AddCameraCode(mix, BlowingGameManager::kBlowingCamera, 10);
  // The flying camera of the blend and its curve's middle and aim.
  GameObject& flyer = AddView("Blend Camera", nullptr, {0, 3, -6}, {0, 0, 0}, 10).gameObject();
  AddCameraCode(flyer, "blendCamera", 10);
  GameObject& blender = GameObject::Create("Camera Blender");
  auto& b = blender.AddComponent<CameraBlender>();
  b.blendCamera = Ref<GameObject>(flyer);
  GameObject& middle = GameObject::Create("Blend Middle");
  middle.transform().SetPosition({-3.4f, 2.8f, -4.6f});
  b.middlePosition = Ref<GameObject>(middle);
  b.lookAtPosition = Ref<GameObject>(character);
}

GameObject& BuildPrizeCamera(Vec3 firstPrize) {
  GameObject& follower = GameObject::Create("Prize Camera Follower");
  // The view is a child of this follower, so moving the follower to another gift carries the
  // camera along at the same distance and angle. For the first gift, at z -0.6, the camera stands
  // at z 2.1 and looks back along the row.
  follower.transform().SetPosition(firstPrize);
  GameObject& view =
      AddView("Prize Camera", &follower.transform(), firstPrize + Vec3(-1.5f, 1.9f, 2.7f),
              firstPrize + Vec3(-0.5f, 0.3f, -0.4f), 10)
          .gameObject();
  AddCameraCode(view, BlowingGameManager::kPrizeCamera, 10);
  return follower;
}

void BuildBlowing() {
  // Position and aim equal those of the First Look view, so the picture does not jump when that
  // view takes over.
  Camera& camera = BuildBonusRoom(Vec3(-3.2f, 4.6f, -5.4f), Vec3(0.5f, 0.3f, 1.2f));
  camera.gameObject().AddComponent<CameraBrain>().SetDefaultBlendTime(1.0f);
  BonusUi ui = BuildBonusUi("BLOW IT!", "TAP TO START\nTHEN TAP TO STOP THE BAR");

  std::vector<BlowableCandle*> candles;
  for (int i = 0; i < 5; ++i) candles.push_back(&BuildCandle(i));
  GameObject& character = BuildCharacter();
  auto& player = character.AddComponent<PlayerController>();
  player.totalLength = kWalk;
  player.blowOffset = 0.45f;
  player.speedCalculator.smoothTime = 0.25f;
  GameObject& start = GameObject::Create("Span Start");
  // These markers must use the same two z constants as the ticks on the bar; otherwise the needle
  // would point at one candle while the character's span meant another.
  start.transform().SetPosition({0.0f, 0.0f, kStartZ});
  GameObject& end = GameObject::Create("Span End");
  end.transform().SetPosition({0.0f, 0.0f, kSpanZ});
  player.startPosition = Ref<GameObject>(start);
  player.endPosition = Ref<GameObject>(end);
  BuildCameras(character);

  GameObject& managerObject = GameObject::Create("Blowing Game");
  auto& game = managerObject.AddComponent<BlowingGameManager>();
  game.playerController = Ref<PlayerController>(player);
  auto& timing = managerObject.AddComponent<TapTimingController>();
  timing.animationSpeed = 0.9f;
  game.tapTimingController = Ref<TapTimingController>(timing);
  // Reads the first candle's prize, which BuildCandle has already set, and so needs at least one
  // candle.
  game.prizeCameraFollower =
      Ref<GameObject>(BuildPrizeCamera(candles.front()->prize->transform().position()));
  game.confetti = Ref<GameObject>(BuildBonusConfetti(Vec3(0.0f, 2.4f, 1.2f)));
  // Placed beside the play screen under their common parent, so hiding the play screen does not
  // hide the bar.
  BuildTimingBar(*ui.playScreen->parent());
  if (BonusAutoplay::WantedHere()) managerObject.AddComponent<BlowingAutoPlayer>();
}

}  // namespace

void RegisterBlowingScene() {
  // Nothing is built at registration. The lambda captures nothing, so each run makes its own set
  // of objects.
  SceneManager::RegisterScene("Blowing", [] { BuildBlowing(); });
}

}  // namespace cw::content
