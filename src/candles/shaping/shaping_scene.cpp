/*
 * Assembles the whole shaping game from code and registers it as a scene. The room and its cameras
 * come first, then the candle, the pots, the two tools, the lighter, the photo cameras, the lights
 * and the HUD, with references to the parts collected on the game manager. Parts that need each
 * other are linked once both exist, as with the blank and its tools. When the scene loads, the HUD
 * is built and then a session component is added to run the levels.
 */
#include "candles/shaping/shaping_scene.h"

#include <cstdlib>
#include <string>

#include "candles/shaping/blank_mesh.h"
#include "candles/shaping/center_distance_to_surface.h"
#include "candles/shaping/chisel_controller.h"
#include "candles/shaping/chisel_creator.h"
#include "candles/shaping/cylinder_radius_controller.h"
#include "candles/shaping/drell_candle.h"
#include "candles/shaping/drell_game_manager.h"
#include "candles/shaping/dripping_controller.h"
#include "candles/shaping/light_enabler.h"
#include "candles/shaping/lighter_selection_listener.h"
#include "candles/shaping/mesh_modifier.h"
#include "candles/shaping/rotator.h"
#include "candles/shaping/shaping_auto_player.h"
#include "candles/shaping/shaping_dev_session.h"
#include "candles/shaping/shaping_game_session.h"
#include "candles/shaping/shaping_hud.h"
#include "candles/shaping/shaping_levels.h"
#include "candles/shaping/shaping_props.h"
#include "candles/shaping/shaping_shaders.h"
#include "candles/shaping/torch_controller.h"
#include "candles/shaping/world_ui_object.h"
#include "framework/camera/camera_controller.h"
#include "framework/components/render_texture_saver.h"
#include "levelflow/level_services.h"
#include "meta/photos/candle_photo_saver.h"
#include "meta/photos/end_level_render_camera.h"
#include "meta/photos/photo_save_and_reload.h"
#include "meta/photos/photo_taker_positioner.h"
#include "platform/camrig/camrig.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/fx/effects.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/physics/collider.h"
#include "platform/render/render.h"
#include "platform/render/render_texture.h"
#include "waxmold/lighter_script.h"

namespace cw {
namespace {

// Height of the candle's axis while it is carved. The carve pose and the upper limit of the tools
// both derive from it, so a change moves them together.
constexpr float kCarveAxisY = 0.6f;

// Position and angles are in world space although the object has a parent, unlike ShapingChild,
// which takes local values. The object still moves along with the parent later.
GameObject& Point(const std::string& name, GameObject& parent, Vec3 position,
                  Vec3 euler = Vec3(0.0f)) {
  GameObject& go = GameObject::Create(name, &parent.transform());
  go.transform().SetPosition(position);
  go.transform().SetEulerAngles(euler);
  return go;
}

void AddView(const std::string& code, Vec3 position, Vec3 lookAt, float fov, int priority) {
  GameObject& go = GameObject::Create("Cam " + code);
  go.transform().SetPosition(position);
  // The position has to be set before this, because the object is turned from where it stands.
  go.transform().LookAt(lookAt);
  auto& vc = go.AddComponent<VirtualCamera>();
  vc.lens.fieldOfView = fov;
  vc.priority = priority;
  auto& controller = go.AddComponent<qel::camera::CameraController>();
  controller.useString = true;
  controller.cameraCodeAsString = code;
  controller.priority = priority;
}

void BuildRoom() {
  RenderSettings::SetSkyGradient(Color(0.93f, 0.86f, 0.95f), Color(0.86f, 0.78f, 0.9f),
                                 Color(0.62f, 0.55f, 0.66f));
  RenderSettings::SetAmbientLight(Color(0.38f, 0.35f, 0.4f));
  GameObject& camera = GameObject::Create("Main Camera");
  camera.SetTag("MainCamera");
  // Same pose and field of view as the dipping view below, so the scene can open on that view
  // without a jump.
  camera.transform().SetPosition({0.0f, 1.0f, -8.0f});
  camera.transform().LookAt(Vec3(0.0f, 0.6f, 0.0f));
  camera.AddComponent<Camera>().fieldOfView = 50.0f;
  camera.AddComponent<CameraBrain>().SetDefaultBlendTime(1.0f);
  // Dipping starts at priority 20, ahead of the other three views at 10.
  AddView("dipping", {0.0f, 1.0f, -8.0f}, {0.0f, 0.6f, 0.0f}, 50.0f, 20);
  AddView("shaping", {0.0f, 0.25f, -6.2f}, {0.0f, 0.25f, 0.0f}, 50.0f, 10);
  AddView("lighterCamera", {0.0f, 1.0f, -6.5f}, {0.0f, 0.7f, 0.0f}, 50.0f, 10);
  AddView("win", {0.0f, 0.8f, -5.2f}, {0.0f, 0.45f, 0.0f}, 50.0f, 10);

  GameObject& sun = GameObject::Create("Sun");
  sun.transform().SetEulerAngles({40.0f, -30.0f, 0.0f});
  Light& light = sun.AddComponent<Light>();
  light.type = LightType::Directional;
  light.color = Color(1.0f, 0.95f, 0.88f, 1);
  light.intensity = 1.0f;
  // A weaker light from nearly the opposite side, at 0.35 against the sun's 1, for the faces the
  // sun misses.
  GameObject& fill = GameObject::Create("Fill");
  fill.transform().SetEulerAngles({15.0f, 160.0f, 0.0f});
  Light& f = fill.AddComponent<Light>();
  f.type = LightType::Directional;
  f.color = Color(0.8f, 0.82f, 1.0f, 1);
  f.intensity = 0.35f;
  GameObject& back = GameObject::Create("Backdrop");
  back.transform().SetPosition({0.0f, 0.5f, 3.0f});
  ShapingLook(back, meshes::Box({14.0f, 12.0f, 0.2f}),
              ShapingLit(Color(0.86f, 0.8f, 0.9f, 1), 0.1f));
  GameObject& table = GameObject::Create("Table");
  table.transform().SetPosition({0.0f, -2.0f, 0.5f});
  ShapingLook(table, meshes::Box({14.0f, 0.3f, 5.0f}),
              ShapingLit(Color(0.72f, 0.55f, 0.42f, 1), 0.25f));
}

// One shader serves both looks of the wax; the keyword marks the dipped cylinder as opposed to the
// carved blank.
std::shared_ptr<Material> BlankMaterial(bool cylinder) {
  auto m = Material::Create(kShapingBlankShader);
  if (cylinder) m->EnableKeyword("CW_LAYER_CYLINDER");
  return m;
}

// Builds the candle lying along x from -1.5 to 1.5, with the core, dipped layers, blank, outline,
// wick and drips under one root. The meshModifier reference must be set here, because
// BuildCandleShapingGame dereferences it to link the tools.
Drell_Candle& BuildCandle(GameObject& items) {
  GameObject& root = Point("Drell Candle", items, {0.0f, 2.8f, 0.0f});
  auto& candle = root.AddComponent<Drell_Candle>();
  auto gradient = std::make_shared<Texture2D>(256, 1);
  // The white core the wax is dipped onto.
  GameObject& core = ShapingChild("Core", root, Vec3(0.0f));
  ShapingLook(core, BuildBlank(CandleShapingShapeType::Circle, 48, {3.0f, 0.12f, 2}).mesh,
              ShapingLit(Color(0.97f, 0.96f, 0.93f, 1), 0.3f));
  // The layers as they are dipped: a cylinder that grows with each one.
  GameObject& layers = ShapingChild("Layers", root, Vec3(0.0f));
  ShapingLook(layers, BuildBlank(CandleShapingShapeType::Circle, 96, {1.0f, 0.5f, 2}).mesh,
              BlankMaterial(true));
  auto& cylinder = layers.AddComponent<CylinderRadiusController>();
  // Matches the blank's length, 6 units at scale 0.5, so the dipped and the carved candle are
  // equally long.
  cylinder.height = 3.0f;
  // ShapingLook has just added this renderer; any earlier there would be none to dereference.
  cylinder.meshRenderer = Ref<MeshRenderer>(*layers.GetComponent<MeshRenderer>());
  candle.cylinderRadiusController.emplace_back(cylinder);
  // The blank that is carved: 6 x 2 local units at half scale.
  GameObject& blankObject = ShapingChild("Blank", root, Vec3(0.0f));
  blankObject.transform().SetLocalScale(Vec3(0.5f));
  // Neither the filter nor the collider gets a mesh here, only the renderer its material.
  blankObject.AddComponent<MeshFilter>();
  auto& blankRenderer = blankObject.AddComponent<MeshRenderer>();
  blankRenderer.SetSharedMaterial(BlankMaterial(false));
  blankObject.AddComponent<MeshCollider>();
  blankObject.AddComponent<Rotator>();
  auto& blank = blankObject.AddComponent<MeshModifier>();
  blank.sculptRotationSpeed = 300.0f;
  blank.paintRotationSpeed = 180.0f;
  auto& outline = blankObject.AddComponent<CenterDistanceToSurface>();
  outline.rayAlongAxis = 2;
  candle.meshModifier = Ref<MeshModifier>(blank);
  // One sampler per renderer, the blank's first and then the layers'. The casts give the list a
  // common element type.
  for (Renderer* r : {static_cast<Renderer*>(&blankRenderer),
                      static_cast<Renderer*>(layers.GetComponent<MeshRenderer>())}) {
    GradientSampler s;
    s.renderer = Ref<Renderer>(*r);
    candle.gradientSampler.push_back(std::move(s));
  }
  // The target's outline, just in front of the blank.
  GameObject& target = ShapingChild("Target Outline", root, {0.0f, 0.0f, -0.56f});
  target.transform().SetLocalScale(Vec3(0.5f));
  target.AddComponent<MeshFilter>();
  auto outlineMaterial = Material::Create("Unlit");
  outlineMaterial->SetColor(Color(1.0f, 1.0f, 1.0f, 0.85f));
  outlineMaterial->SetRenderMode(RenderMode::Transparent);
  target.AddComponent<MeshRenderer>().SetSharedMaterial(outlineMaterial);
  target.SetActive(false);
  blank.toCompareTop = Ref<MeshFilter>(*target.GetComponent<MeshFilter>());
  // Wick and its fire point at the +x end (the top once the candle stands).
  GameObject& wick = ShapingChild("Wick", root, {1.6f, 0.0f, 0.0f}, {0.0f, 0.0f, 90.0f});
  ShapingLook(wick, meshes::Cylinder(0.025f, 0.22f, 10),
              ShapingLit(Color(0.2f, 0.16f, 0.12f, 1), 0.1f));
  GameObject& fire = ShapingChild("Fire Point", root, {1.72f, 0.0f, 0.0f});
  fire.SetTag("SetFirePoint");
  auto& sphere = fire.AddComponent<SphereCollider>();
  // Much wider than the wick's 0.025, so reaching it needs no exact aim. As a trigger it reports
  // contact without blocking anything.
  sphere.radius = 0.2f;
  sphere.isTrigger = true;
  // Drips off the bottom after each dip.
  GameObject& drips = ShapingChild("Drips", root, {-1.5f, 0.0f, 0.0f}, {0.0f, 0.0f, 90.0f});
  auto& dripPs = AddChips(drips);
  // The chip effect loops; here it becomes a single burst of half a second, about 30 * 0.5 = 15
  // drops, with stronger gravity.
  dripPs.main.looping = false;
  dripPs.main.duration = 0.5f;
  dripPs.main.startSpeed = {0.2f, 0.5f};
  dripPs.main.gravityModifier = 1.0f;
  dripPs.emission.rateOverTime = 30.0f;
  candle.drippingParticle = Ref<ParticleSystem>(dripPs);
  return candle;
}

// The pots hang on Slide, so shifting that one object sideways moves the whole row, apart from the
// root's own position. The root starts at the Out point.
DrippingController& BuildCarousel(GameObject& game, Drell_Candle& candle) {
  GameObject& root = Point("Pot Carousel", game, {0.0f, -4.5f, -0.2f});
  GameObject& in = Point("Carousel In", game, {0.0f, -1.45f, -0.2f});
  GameObject& out = Point("Carousel Out", game, {0.0f, -4.5f, -0.2f});
  GameObject& slide = ShapingChild("Slide", root, Vec3(0.0f));
  const std::vector<ColorType> colors = ShippedPotColors();
  constexpr float kSpacing = 0.95f;
  const int n = static_cast<int>(colors.size());
  std::vector<Ref<WorldUIObject>> pots;
  for (int i = 0; i < n; ++i) {
    // The integer division puts the middle pot at x = 0. With seven pots that is index 3, and
    // index 0 sits at -3 * 0.95 = -2.85. An even count would lean left: four pots would run from
    // -2 to 1 spacings.
    const float x = (static_cast<float>(i) - static_cast<float>(n / 2)) * kSpacing;
    GameObject& pot =
        ShapingChild("Pot " + std::string(ToString(colors[static_cast<std::size_t>(i)])), slide,
                     {x, 0.0f, 0.0f});
    ShapingLook(pot, meshes::Cylinder(0.38f, 0.55f, 32),
                ShapingLit(Color(0.93f, 0.92f, 0.95f, 1), 0.7f));
    GameObject& wax = ShapingChild("Wax", pot, {0.0f, 0.24f, 0.0f});
    // The wax is white and has its own material, so a tint set through _Color shows unaltered and
    // stays within this pot.
    ShapingLook(wax, meshes::Cylinder(0.33f, 0.08f, 32), ShapingLit(Color::white(), 0.8f));
    auto& box = pot.AddComponent<BoxCollider>();
    // Narrower than the spacing: 0.95 - 0.8 leaves 0.15 between neighbours, so a tap cannot fall
    // on two pots at once.
    box.size = Vec3(0.8f, 0.7f, 0.8f);
    auto& w = pot.AddComponent<WorldUIObject>();
    w.colorType = colors[static_cast<std::size_t>(i)];
    w.meshRenderer = Ref<MeshRenderer>(*wax.GetComponent<MeshRenderer>());
    w.colorIdentifier = "_Color";
    pots.emplace_back(w);
  }
  auto& c = root.AddComponent<DrippingController>();
  c.slideObject = Ref<GameObject>(slide);
  // Uses the constant that placed the pots, so the controller's distance and the real row cannot
  // drift apart.
  c.optionsDistance = kSpacing;
  c.moveSpeed = 2.4f;
  c.isTapDeadZone = 0.1f;
  c.worldUIObjects = std::move(pots);
  c.candleDrip = Ref<Drell_Candle>(candle);
  c.dripTransform = Ref<GameObject>(Point("Drip Point", game, {0.0f, 0.1f, 0.0f}));
  c.inPosition = Ref<GameObject>(in);
  c.outPosition = Ref<GameObject>(out);
  c.digitalValueCalculator.smoothTime = 0.12f;
  return c;
}

// The index is a slot in an array of four and must stay within 0 to 3. The callers use 0, 1 and 2,
// the same numbers as in chiselShapes, so a visual and its curve belong together by index.
void AddBladeVisual(GameObject& blade, const std::string& name, std::shared_ptr<Mesh> mesh,
                    Vec3 scale, std::array<Ref<GameObject>, 4>& renderers, int index) {
  // Lowered by 0.03, half of the flush box's height of 0.06, which brings that box's top edge to
  // the blade's origin.
  GameObject& v = ShapingChild(name, blade, Vec3(0.0f, -0.03f, 0.0f));
  v.transform().SetLocalScale(scale);
  ShapingLook(v, std::move(mesh), ShapingLit(Color(0.78f, 0.8f, 0.84f, 1), 0.9f));
  renderers[static_cast<std::size_t>(index)] = Ref<GameObject>(v);
}

GameObject& PlaneObject(GameObject& parent) {
  // The quarter turn about x stands the flat grid upright, across the cameras' line of sight along
  // z.
  GameObject& plane = ShapingChild("Drag Plane", parent, Vec3(0.0f), {-90.0f, 0.0f, 0.0f});
  plane.AddComponent<MeshFilter>().SetSharedMesh(meshes::PlaneGrid(1.0f, 1.0f, 1, 1));
  return plane;
}

// Limits the tool's root so that the blade, bladeOffset higher, stays in range. For the chisel the
// highest root is 0.6 - 0.12 - 0.45 = 0.03, which puts the blade at 0.48, still 0.12 below the
// candle's axis. In x, 1.45 keeps the blade's centre just inside the candle's end at 1.5.
void ToolClamp(ChiselController& tool, float bladeOffset) {
  tool.movementClampMin = Vec3(-1.45f, -0.55f - bladeOffset, -1.0f);
  tool.movementClampMax = Vec3(1.45f, kCarveAxisY - 0.12f - bladeOffset, 1.0f);
}

ChiselController& BuildChisel(GameObject& game, GameObject& plane) {
  GameObject& root = Point("Chisel", game, {0.0f, -3.5f, 0.0f});
  auto& chisel = root.AddComponent<ChiselController>();
  GameObject& handle = ShapingChild("Handle", root, {0.0f, -0.1f, 0.0f});
  ShapingLook(handle, meshes::Box({0.09f, 0.7f, 0.09f}),
              ShapingLit(Color(0.55f, 0.36f, 0.22f, 1), 0.3f));
  GameObject& blade = ShapingChild("Blade", root, {0.0f, 0.45f, 0.0f});
  chisel.chiselBlade = Ref<GameObject>(blade);
  // Equal to the width of the flush box below; a change to one calls for the other.
  chisel.chiselWidth = 0.3f;
  chisel.chiselHeight = 0.15f;
  // Outline turned around y: a radius of 0.16 at y = -0.2 that narrows to a point at 0, so the tip
  // is on top.
  const Vec2 cone[] = {{0.16f, -0.2f}, {0.0f, 0.0f}};
  AddBladeVisual(blade, "Flush Blade", meshes::Box({0.3f, 0.06f, 0.12f}), Vec3(1.0f),
                 chisel.renderers, 0);
  AddBladeVisual(blade, "Spike Blade", meshes::Lathe(cone, 24, true), Vec3(1.0f), chisel.renderers,
                 1);
  AddBladeVisual(blade, "Round Blade", meshes::Sphere(0.5f, 24, 12), Vec3(0.3f, 0.14f, 0.14f),
                 chisel.renderers, 2);
  // The curves start at 0 and never rise above it: level for flush, a straight line down to -1 for
  // spike.
  chisel.chiselShapes[0] = {ChiselType::Flush, AnimationCurve::Constant(0.0f, 1.0f, 0.0f)};
  chisel.chiselShapes[1] = {ChiselType::Spike, AnimationCurve::Linear(0.0f, 0.0f, 1.0f, -1.0f)};
  AnimationCurve round;
  for (int i = 0; i <= 8; ++i) {
    const float u = static_cast<float>(i) / 8.0f;
    // A quarter circle in nine samples: u = 0 gives 0, u = 0.5 gives -(1 - 0.866) = -0.134 and u =
    // 1 gives -1. The max keeps rounding from sending a negative number into the square root.
    round.AddKey(u, -(1.0f - std::sqrt(std::max(0.0f, 1.0f - u * u))));
  }
  chisel.chiselShapes[2] = {ChiselType::Round, round};
  GameObject& chips = ShapingChild("Chips", root, {0.0f, 0.45f, 0.0f}, {0.0f, 0.0f, 0.0f});
  AddChips(chips);
  // Inactive from the start, so no flakes fly before the object is switched on. The component can
  // still be fetched afterwards.
  chips.SetActive(false);
  chisel.woodParticles = Ref<ParticleSystem>(*chips.GetComponent<ParticleSystem>());
  chisel.PlaneNormal = Ref<GameObject>(plane);
  // The offset is the blade's local height from above; if the blade moves, this number has to
  // follow.
  ToolClamp(chisel, 0.45f);
  return chisel;
}

TorchController& BuildTorch(GameObject& game, GameObject& plane) {
  GameObject& root = Point("Torch", game, {0.0f, -3.5f, 0.0f});
  auto& torch = root.AddComponent<TorchController>();
  GameObject& body = ShapingChild("Body", root, {0.0f, -0.15f, 0.0f});
  ShapingLook(body, meshes::Cylinder(0.12f, 0.6f, 24),
              ShapingLit(Color(0.3f, 0.45f, 0.85f, 1), 0.7f));
  GameObject& nozzle = ShapingChild("Nozzle", root, {0.0f, 0.25f, 0.0f});
  ShapingLook(nozzle, meshes::Cylinder(0.05f, 0.2f, 16),
              ShapingLit(Color(0.8f, 0.8f, 0.84f, 1), 0.95f));
  GameObject& blade = ShapingChild("Flame", root, {0.0f, 0.38f, 0.0f});
  // Overrides the helper's setting, so the flame starts along with the torch instead of waiting
  // for a call to play.
  AddShapingFlame(blade, Color(0.45f, 0.7f, 1.0f, 1.0f)).main.playOnAwake = true;
  torch.chiselBlade = Ref<GameObject>(blade);
  torch.chiselWidth = 0.35f;
  torch.chiselHeight = 0.1f;
  torch.brushHeight = 0.1f;
  torch.PlaneNormal = Ref<GameObject>(plane);
  torch.gamePoint = Ref<GameObject>(Point("Torch In", game, {0.0f, -0.45f, 0.0f}));
  torch.spawnPoint = Ref<GameObject>(Point("Torch Out", game, {0.0f, -3.5f, 0.0f}));
  ToolClamp(torch, 0.38f);
  // Switched off last, once its references are in place.
  root.SetActive(false);
  return torch;
}

LighterSelectionListener& BuildLighter(GameObject& game) {
  GameObject& root = ShapingChild("Lighters", game, Vec3(0.0f));
  auto& listener = root.AddComponent<LighterSelectionListener>();
  GameObject& lighter = ShapingLighters().front()->Instantiate(&root.transform());
  lighter.transform().SetPosition({2.6f, -1.5f, -0.3f});
  // Used without a check, relying on the template's builder to put a LighterScript on the root.
  auto* script = lighter.GetComponent<LighterScript>();
  script->ToPos = Ref<GameObject>(Point("Lighter Pose", game, {0.75f, 1.05f, -0.35f}));
  // Shares z = -0.35 with the Lighter Pose, so the plane lies at the depth of that pose.
  GameObject& plane =
      ShapingChild("Lighter Plane", game, {0.0f, 0.0f, -0.35f}, {-90.0f, 0.0f, 0.0f});
  plane.AddComponent<MeshFilter>().SetSharedMesh(meshes::PlaneGrid(1.0f, 1.0f, 1, 1));
  script->PlaneNormal = Ref<GameObject>(plane);
  listener.lighterScript = Ref<LighterScript>(*script);
  return listener;
}

// The camera that takes the photo-wall picture of the finished candle (from the pose of the
// scene's end-level marker).
void BuildPhotoCamera() {
  GameObject& go = GameObject::Create("Candle Photo Camera");
  Camera& camera = go.AddComponent<Camera>();
  camera.clearFlags = CameraClearFlags::SolidColor;
  camera.backgroundColor = Color(0.93f, 0.86f, 0.95f, 1);
  camera.fieldOfView = 40.0f;
  // Drawing into its own texture keeps this view off the screen and makes the picture square
  // whatever the window's shape.
  camera.targetTexture = RenderTexture::Create(512, 512);
  auto& capture = go.AddComponent<qel::render::RenderTextureSaver>();
  capture.cam = Ref<Camera>(camera);
  auto& photo = go.AddComponent<qel::photo::PhotoSaveAndReload>();
  photo.renderTextureSaver = Ref<qel::render::RenderTextureSaver>(capture);
  // End of a chain: the photo saver refers to the save-and-reload component, that one to the
  // texture saver, and that one to the camera.
  go.AddComponent<CandlePhotoSaver>().photoSaveAndReload =
      Ref<qel::photo::PhotoSaveAndReload>(photo);
  go.AddComponent<PhotoTakerPositioner>();
}

}  // namespace

// Builds the parts in order of need: the carousel takes the finished candle, and both tools take
// the shared drag plane. The returned root is where the scene's loader adds the session.
GameObject& BuildCandleShapingGame() {
  BuildRoom();
  GameObject& game = GameObject::Create("Shaping Game");
  auto& manager = game.AddComponent<DrellGameManager>();
  GameObject& items = ShapingChild("Candle Items", game, Vec3(0.0f));
  Drell_Candle& candle = BuildCandle(items);
  manager.candle = Ref<Drell_Candle>(candle);
  // Placed under the candle items, so it moves with them, while the other poses hang on the game
  // root.
  manager.candleCarvePosition =
      Ref<GameObject>(Point("Carve Pose", items, {0.0f, kCarveAxisY, 0.0f}));
  manager.candleItemsCarvePosition = Ref<GameObject>(Point("Items Carve Pose", game, Vec3(0.0f)));
  // A turn of 90 degrees about z brings the candle's +x end to the top. With the candle in this
  // pose the fire point is at y = -0.1 + 1.72 = 1.62.
  manager.candleFirePosition =
      Ref<GameObject>(Point("Fire Pose", game, {0.0f, -0.1f, 0.0f}, {0.0f, 0.0f, 90.0f}));
  // Both names refer to one object, so moving it changes both poses.
  manager.candleFirePositionForDreamScene = manager.candleFirePosition;
  manager.drippingPosition = Ref<GameObject>(Point("Dipping Pose", game, {0.0f, 1.35f, 0.0f}));
  manager.photoCameraPosition = Ref<GameObject>(Point("Photo Pose", game, {0.0f, 0.7f, -4.6f}));
  manager.photoCameraPosition->transform().LookAt(Vec3(0.0f, 0.3f, 0.0f));
  // The photo-wall view of the finished candle (posed again by the end state).
  GameObject& marker = GameObject::Create("End Level Render Camera", &game.transform());
  auto& end = marker.AddComponent<EndLevelRenderCamera>();
  GameObject& photo = GameObject::Create("Photo Camera", &marker.transform());
  // Copies the photo pose, which therefore has to be aimed before this point.
  photo.transform().SetPosition(manager.photoCameraPosition->transform().position());
  photo.transform().SetRotation(manager.photoCameraPosition->transform().rotation());
  // Camera and object are both off, so this one draws nothing itself and just holds a pose and
  // settings.
  photo.AddComponent<Camera>().SetEnabled(false);
  photo.SetActive(false);
  end.cameraObject = Ref<GameObject>(photo);
  manager.drippingController = Ref<DrippingController>(BuildCarousel(game, candle));
  GameObject& plane = PlaneObject(game);
  ChiselController& chisel = BuildChisel(game, plane);
  TorchController& torch = BuildTorch(game, plane);
  // The blank and its tools refer to each other, so the links wait until all three exist.
  MeshModifier& blank = *candle.meshModifier;
  blank.chiselController = Ref<ChiselController>(chisel);
  blank.torchController = Ref<TorchController>(torch);
  chisel.meshModifier = Ref<MeshModifier>(blank);
  torch.meshModifier = Ref<MeshModifier>(blank);
  auto& creator = game.AddComponent<ChiselCreator>();
  creator.chiselController = Ref<ChiselController>(chisel);
  // Repeats the chisel's starting position; the In point lies 3 units higher.
  creator.spawnPoint = Ref<GameObject>(Point("Chisel Out", game, {0.0f, -3.5f, 0.0f}));
  creator.gamePoint = Ref<GameObject>(Point("Chisel In", game, {0.0f, -0.5f, 0.0f}));
  manager.chiselCreator = Ref<ChiselCreator>(creator);
  manager.torchController = Ref<TorchController>(torch);
  BuildLighter(game);
  BuildPhotoCamera();
  // Lights of the dipping and the lighting.
  GameObject& dipLight = Point("Dipping Light", game, {0.0f, 0.5f, -1.5f});
  Light& dl = dipLight.AddComponent<Light>();
  dl.type = LightType::Point;
  dl.color = Color(1.0f, 0.85f, 0.7f, 1);
  dl.intensity = 1.2f;
  dl.range = 5.0f;
  manager.drippingLight = Ref<LightEnabler>(dipLight.AddComponent<LightEnabler>());
  // Off at the start, like the fire light below; the manager holds a reference to each.
  dipLight.SetActive(false);
  GameObject& spot = Point("Fire Spot", game, {0.0f, 2.6f, -1.2f});
  Light& sl = spot.AddComponent<Light>();
  sl.type = LightType::Point;
  sl.color = Color(1.0f, 0.7f, 0.4f, 1);
  sl.intensity = 1.4f;
  sl.range = 5.0f;
  manager.fireSpotLight = Ref<Light>(sl);
  spot.SetActive(false);
  // The HUD.
  GameObject& hudObject = GameObject::Create("Shaping HUD Root");
  auto& hud = hudObject.AddComponent<ShapingHud>();
  // Both lists follow the same table, so a colour and its lighter share an index.
  hud.lighters = ShapingLighters();
  hud.lighterColors = ShapingLighterColors();
  manager.hud = Ref<ShapingHud>(hud);
  return game;
}

// The shaders are registered at once, since the blank materials ask for one by name. The function
// passed along builds the game later, when the scene is loaded.
void RegisterCandleShapingScene() {
  RegisterShapingShaders();
  SceneManager::RegisterScene(std::string(kCandleShapingScene), [] {
    GameObject& game = BuildCandleShapingGame();
    // In the level cycle the session controller runs the level; on its own the scene plays
    // level after level with a development session.
    const bool inCycle = LevelServices::HasSession();
    auto* hud = FindObjectOfType<ShapingHud>(true);
    if (hud != nullptr) {
      // Set ahead of Build, so the choice is already made when the HUD is put together.
      hud->showNextButton = !inCycle;
      hud->Build();
    }
    if (inCycle) {
      // Exactly one of the two sessions is added, so two never run the levels side by side.
      game.AddComponent<ShapingGameSession>();
    } else {
      game.AddComponent<ShapingDevSession>();
    }
    const char* autoplay = std::getenv("CW_SHAPING_AUTOPLAY");
    // Only the exact value 1 turns this on. The component gets no output callback here, unlike the
    // one ShapingLevelPlayer attaches.
    if (autoplay != nullptr && std::string(autoplay) == "1") game.AddComponent<ShapingAutoPlayer>();
  });
}

}  // namespace cw
