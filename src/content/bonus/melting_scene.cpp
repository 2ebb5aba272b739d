/*
 * Builds the playable candle-melting scene in code and registers it under the name "Melting". Five
 * outlines, from intact to puddle, become meshes with matching vertices, and MeltingCandle
 * receives them as its keyframes. BuildMelting then adds the wax pool, the torch and the game
 * manager, which are tied together with Ref handles: the flame tip, the pool and the manager point
 * at the same MeltingCandle. An object has to exist before a Ref to it can be handed on, so the
 * candle is built before the pool and torch, and the manager after all of them.
 */
#include "content/bonus/melting_scene.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "bonus/bonus_autoplay.h"
#include "bonus/dotted_line_animator.h"
#include "bonus/melting/melted_candle_liquid.h"
#include "bonus/melting/melting_auto_player.h"
#include "bonus/melting/melting_candle.h"
#include "bonus/melting/melting_game_manager.h"
#include "bonus/melting/melting_torc_modifier.h"
#include "bonus/melting/melting_torch_controller.h"
#include "common/candle_flame.h"
#include "common/scene_kit.h"
#include "content/bonus/bonus_stage.h"
#include "content/bonus/bonus_ui.h"
#include "framework/components/rotator_object.h"
#include "platform/core/scene.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/physics/collider.h"
#include "platform/render/render.h"

namespace cw::content {
namespace {

constexpr int kSegments = 48;
// One bottom centre, 39 side points and 7 shoulder points, as StageMesh lays them out. The count
// has to be the same for each stage, or vertices would no longer pair up between keyframes.
constexpr int kProfilePoints = 47;  // 49 columns x 47 rows: 2303 vertices
// Also the top face of the tray, a cylinder 0.4 tall centred at 0.2. Change both together, or the
// candle floats or sinks.
constexpr float kFloor = 0.4f;      // the tray's floor, where the candle stands
// Shared by the pool floor and the collision mask in AddDrips; if the two differ, drops fall
// through the tray.
constexpr int kTrayLayer = 8;

// The height leaves out the dome that StageMesh adds on top. Sag is a bulge added to the radius
// halfway up, while ripple is a fraction of the radius, not a length.
struct Stage {
  float height, baseRadius, topRadius, sag, ripple;
};

// Intact, softening, slumped, a mound, a puddle.
constexpr Stage kStages[] = {{2.4f, 0.45f, 0.45f, 0.00f, 0.00f},
                             {1.75f, 0.52f, 0.40f, 0.05f, 0.035f},
                             {1.05f, 0.64f, 0.42f, 0.08f, 0.05f},
                             {0.45f, 0.78f, 0.38f, 0.06f, 0.06f},
                             {0.07f, 0.90f, 0.86f, 0.00f, 0.02f}};

// Walks the outline from the bottom centre, up the side and over the dome to the axis, then has
// CandleShape sweep it round. A stage changes where the points lie but not how many there are, so
// a given vertex index means the same spot on the candle in each stage.
std::shared_ptr<Mesh> StageMesh(const Stage& s) {
  std::vector<Vec2> profile;
  profile.reserve(kProfilePoints);
  profile.emplace_back(0.0f, kFloor);  // the bottom centre
  const int side = kProfilePoints - 8;
  for (int i = 0; i < side; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(side - 1);
    // The sine is zero at both ends, so sag leaves the base and top radii alone. For the mound at
    // t = 0.5 this gives 0.78 - 0.20 + 0.06 = 0.64.
    const float r =
        s.baseRadius + (s.topRadius - s.baseRadius) * t + s.sag * std::sin(t * 3.14159f);
    profile.emplace_back(r, kFloor + t * s.height);
  }
  // A soft shoulder closing over the top.
  const float top = kFloor + s.height;
  // Low stages get a flatter dome: the puddle's is 0.07 * 0.4 = 0.028 high, while a stage taller
  // than 0.3 gets the full 0.12.
  const float dome = std::min(0.12f, s.height * 0.4f);
  // Starts at 1 because the side loop has already placed the point at the dome's edge.
  for (int i = 1; i <= 7; ++i) {
    const float a = static_cast<float>(i) / 7.0f * 1.5708f;
    const float r = s.topRadius * std::cos(a);
    // The last radius is set to exactly zero: 1.5708 is slightly more than a right angle, so the
    // cosine would give a tiny negative radius instead of a point on the axis.
    profile.emplace_back(i == 7 ? 0.0f : r, top + dome * std::sin(a) - (i == 7 ? 0.0f : 0.0f));
  }
  const float ripple = s.ripple;
  // Theta is multiplied by a whole number, so the factor is the same at both ends of the turn and
  // the seam closes. The y term makes the five ridges spiral. With ripple 0.06 the factor stays
  // between 0.94 and 1.06.
  return CandleShape(profile, kSegments, [ripple](float theta, float y) {
    return 1.0f + ripple * std::sin(theta * 5.0f + y * 4.0f);
  });
}

// Merges copies of one small box, spaced evenly on a circle in the XZ plane, so the ring needs
// just one object and one material. With 28 dashes, neighbours are about 12.9 degrees apart.
std::shared_ptr<Mesh> DashedRing(float radius, int dashes) {
  std::vector<CombineInstance> parts;
  auto dash = meshes::Box(Vec3(0.12f, 0.02f, 0.04f));
  for (int i = 0; i < dashes; ++i) {
    const float a = 6.28318f * static_cast<float>(i) / static_cast<float>(dashes);
    // The translation goes into the matrix before the rotation, so each dash turns about its own
    // centre instead of swinging round the ring.
    Mat4 m = glm::translate(Mat4(1.0f), Vec3(radius * std::sin(a), 0.0f, radius * std::cos(a)));
    m = glm::rotate(m, a + 1.5708f, Vec3(0, 1, 0));
    parts.push_back({dash, m, -1});
  }
  return Mesh::Combine(parts);
}

// Sets up wax drops but leaves them silent: with playOnAwake off and a rate of zero, nothing flows
// until the holder of the reference drives the system.
ParticleSystem& AddDrips(GameObject& at) {
  auto& ps = at.AddComponent<ParticleSystem>();
  ps.main.startLifetime = {1.2f, 1.6f};
  ps.main.startSpeed = {0.05f, 0.25f};
  ps.main.startSize = {0.05f, 0.09f};
  ps.main.startColor = {Color(0.98f, 0.62f, 0.70f, 1.0f), Color(1.0f, 0.75f, 0.80f, 1.0f)};
  ps.main.gravityModifier = 0.35f;
  // Drops already in the air keep falling where they are when the torch carrying the emitter
  // moves.
  ps.main.simulationSpace = ParticleSimulationSpace::World;
  ps.main.maxParticles = 120;
  ps.main.playOnAwake = false;
  ps.emission.rateOverTime = 0.0f;
  ps.shape.shapeType = ParticleShapeType::Sphere;
  ps.shape.radius = 0.08f;
  ps.collision.enabled = true;
  ps.collision.mode = ParticleCollisionMode::Kill;
  ps.collision.collidesWith = 1u << kTrayLayer;
  at.AddComponent<ParticleSystemRenderer>().SetRenderMode(ParticleRenderMode::Alpha);
  return ps;
}

// Returns the parent of both the cone and the sparks, so one SetActive call on it covers the whole
// flame.
GameObject& BuildTorchFlame(Transform& torch) {
  GameObject& flame = GameObject::Create("Flame", &torch);
  flame.transform().SetLocalPosition({-0.92f, 0.0f, 0.0f});
  GameObject& cone = GameObject::Create("Flame Cone", &flame.transform());
  // A blue cone blowing along -X.
  cone.transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), Vec3(0, 0, 1)));
  // Pairs of radius and height along Y. The quarter turn about Z takes +Y to -X, so the point at
  // 0.34 ends up at x = -0.92 - 0.34 = -1.26 in the torch's space.
  const std::vector<Vec2> profile = {{0.0f, 0.0f}, {0.07f, 0.02f}, {0.05f, 0.22f}, {0.0f, 0.34f}};
  auto mat = LitMaterial(Color(0.45f, 0.70f, 1.0f, 0.75f), 0.0f, RenderMode::Additive);
  mat->SetFloat("_Glow", 2.0f);
  AddLook(cone, meshes::Lathe(profile, 16, false), mat);
  GameObject& sparks = GameObject::Create("Flame Sparks", &flame.transform());
  sparks.transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), Vec3(0, 0, 1)));
  AddCandleFlame(sparks);
  return flame;
}

}  // namespace

// Builds new meshes on each call, so a caller may change its own set without touching another's.
std::vector<std::shared_ptr<Mesh>> MeltingCandleKeyframes() {
  std::vector<std::shared_ptr<Mesh>> keys;
  for (const Stage& s : kStages) keys.push_back(StageMesh(s));
  return keys;
}

namespace {

void BuildMelting() {
  BuildBonusRoom(Vec3(0.45f, 2.3f, -6.0f), Vec3(0.45f, 1.25f, 0.0f));
  BonusUi ui = BuildBonusUi("MELT IT!", "HOLD TO LIGHT THE TORCH\nDRAG TO MOVE IT");

  GameObject& stand = GameObject::Create("Candle Stand");
  // The tray the wax runs into.
  GameObject& tray = GameObject::Create("Tray", &stand.transform());
  AddLook(tray, meshes::Cylinder(1.3f, 0.4f, 48), LitMaterial(Color(0.80f, 0.78f, 0.80f), 0.8f));
  tray.transform().SetLocalPosition({0.0f, 0.2f, 0.0f});
  GameObject& rim = GameObject::Create("Tray Rim", &stand.transform());
  AddLook(rim, meshes::Torus(1.3f, 0.06f, 48, 12), LitMaterial(Color(0.70f, 0.68f, 0.72f), 0.9f));
  rim.transform().SetLocalPosition({0.0f, 0.42f, 0.0f});
  // Has no look of its own; it carries the collider that ends the drips and, further down, the
  // liquid component.
  GameObject& floor = GameObject::Create("Pool Floor", &stand.transform());
  floor.SetLayer(kTrayLayer);
  floor.transform().SetLocalPosition({0.0f, kFloor, 0.0f});
  auto& floorCollider = floor.AddComponent<BoxCollider>();
  floorCollider.size = Vec3(2.5f, 0.05f, 2.5f);
  floorCollider.isTrigger = false;

  auto keyframes = MeltingCandleKeyframes();
  GameObject& candle = GameObject::Create("Melting Candle", &stand.transform());
  // The look and the collider each get their own clone, so reshaping either one leaves the
  // keyframes intact as blend sources.
  AddLook(candle, keyframes.front()->Clone(), WaxMaterial(Color(0.97f, 0.60f, 0.70f), 0.4f));
  auto& collider = candle.AddComponent<MeshCollider>();
  collider.SetMesh(keyframes.front()->Clone());
  auto& rotator = candle.AddComponent<qel::movement::RotatorObject>();
  rotator.speed = 35.0f;
  auto& melting = candle.AddComponent<MeltingCandle>();
  for (auto& k : keyframes) melting.meshFilters.push_back(k);
  melting.meshCollider = Ref<MeshCollider>(collider);
  // Read once while the scene is built. The variable only has to exist; even an empty value turns
  // this on.
  melting.failLevel = std::getenv("CW_MELTING_FAIL") != nullptr;

  GameObject& pool = GameObject::Create("Pool", &stand.transform());
  pool.transform().SetLocalPosition({0.0f, kFloor, 0.0f});
  GameObject& poolMesh = GameObject::Create("Pool Wax", &pool.transform());
  // The wax is 1 unit tall and raised by half of that, so its base lies on the pool's origin.
  // Scaling the pool in Y then lifts only the surface: to 0.42 at scale 0.02 and 0.68 at 0.28.
  poolMesh.transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
  AddLook(poolMesh, meshes::Cylinder(1.22f, 1.0f, 48),
          WaxMaterial(Color(0.98f, 0.66f, 0.74f), 0.55f));
  auto& liquid = floor.AddComponent<MeltedCandleLiquid>();
  liquid.meltingCandle = Ref<MeltingCandle>(melting);
  liquid.liquid = Ref<GameObject>(pool);
  liquid.startScale = 0.02f;
  liquid.endScale = 0.28f;
  liquid.speedCalculator.smoothTime = 0.6f;
  pool.transform().SetLocalScale({1.0f, liquid.startScale, 1.0f});
  for (int i = 0; i < 5; ++i) {
    // Steps of 1.2 radians from -1.0 put the five blobs at radius 1.45, just outside the tray's
    // 1.3. They start hidden.
    const float a = 1.2f * static_cast<float>(i) - 1.0f;
    GameObject& blob = GameObject::Create("Splash", &stand.transform());
    blob.transform().SetLocalPosition({1.45f * std::sin(a), 0.15f, 1.45f * std::cos(a)});
    blob.transform().SetLocalScale(Vec3(1.0f, 0.35f, 1.0f));
    AddLook(blob, meshes::Sphere(0.22f, 16, 10), WaxMaterial(Color(0.98f, 0.66f, 0.74f), 0.5f));
    blob.SetActive(false);
    liquid.splashObjects.emplace_back(blob);
  }

  GameObject& ring = GameObject::Create("Guide Ring", &stand.transform());
  ring.transform().SetLocalPosition({0.0f, 0.47f, 0.0f});
  auto ringMat = LitMaterial(Color(1.0f, 1.0f, 1.0f, 0.9f), 0.0f, RenderMode::Transparent);
  AddLook(ring, DashedRing(1.08f, 28), ringMat);
  auto& dotted = ring.AddComponent<DottedLineAnimator>();

  // The torch: pivot (moved in and out) > swing (yaw) > torch (height, drag control).
  GameObject& pivot = GameObject::Create("Torch Pivot");
  // Each level owns one kind of motion, so sliding the pivot, yawing the swing and raising the
  // torch never overwrite each other's transform.
  pivot.transform().SetPosition({4.2f, 0.0f, 0.0f});
  GameObject& swing = GameObject::Create("Torch Swing", &pivot.transform());
  GameObject& torchObject = GameObject::Create("Torch", &swing.transform());
  torchObject.transform().SetLocalPosition({0.0f, 1.7f, 0.0f});
  GameObject& body = GameObject::Create("Torch Body", &torchObject.transform());
  body.transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), Vec3(0, 0, 1)));
  body.transform().SetLocalPosition({0.25f, 0.0f, 0.0f});
  AddLook(body, meshes::Capsule(0.16f, 0.9f, 24), LitMaterial(Color(0.85f, 0.25f, 0.22f), 0.6f));
  GameObject& neck = GameObject::Create("Torch Nozzle", &torchObject.transform());
  neck.transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), Vec3(0, 0, 1)));
  neck.transform().SetLocalPosition({-0.55f, 0.0f, 0.0f});
  AddLook(neck, meshes::Cylinder(0.05f, 0.75f, 16), LitMaterial(Color(0.72f, 0.72f, 0.76f), 0.9f));
  GameObject& knob = GameObject::Create("Torch Knob", &torchObject.transform());
  knob.transform().SetLocalPosition({0.1f, 0.2f, 0.0f});
  AddLook(knob, meshes::Sphere(0.08f, 12, 8), LitMaterial(Color(0.2f, 0.2f, 0.22f), 0.5f));
  GameObject& flame = BuildTorchFlame(torchObject.transform());
  GameObject& tip = GameObject::Create("Flame Tip", &flame.transform());
  // Hangs below the flame, so the modifier is switched on and off together with it.
  tip.transform().SetLocalPosition({-0.2f, 0.0f, 0.0f});
  auto& modifier = tip.AddComponent<MeltingTorcModifier>();
  modifier.meltingCandle = Ref<MeltingCandle>(melting);
  modifier.target = Ref<GameObject>(tip);
  modifier.range = 0.35f;
  flame.SetActive(false);
  GameObject& drips = GameObject::Create("Drips", &torchObject.transform());
  // With the pivot at x = 1.55 and no yaw, this is x = 0.45, right on the intact candle's surface.
  drips.transform().SetLocalPosition({-1.1f, 0.0f, 0.0f});
  melting.meltParticle = Ref<ParticleSystem>(AddDrips(drips));

  GameObject& plane = GameObject::Create("Drag Plane");
  plane.transform().SetPosition({1.55f, 0.0f, 0.0f});
  // Turns the object's +Y to -Z, which stands the plane upright facing along Z. Its x matches the
  // "Torch In" marker.
  plane.transform().SetRotation(glm::angleAxis(glm::radians(-90.0f), Vec3(1, 0, 0)));
  auto& torch = torchObject.AddComponent<Melting_TorchController>();
  torch.planeTransform = Ref<GameObject>(plane);
  torch.rotateTransform = Ref<GameObject>(swing);
  torch.objectsToOpen.emplace_back(flame);
  torch.canTap = false;
  torch.movementToRotationRatio = 25.0f;

  auto place = [](const char* name, Vec3 p) -> GameObject& {
    GameObject& o = GameObject::Create(name);
    o.transform().SetPosition(p);
    return o;
  };
  GameObject& managerObject = GameObject::Create("Melting Game");
  auto& manager = managerObject.AddComponent<MeltingGameManager>();
  manager.melitngCandle = Ref<MeltingCandle>(melting);
  manager.torch = Ref<Melting_TorchController>(torch);
  manager.torchPivot = Ref<GameObject>(pivot);
  // With the pivot here and no yaw, the flame tip sits at 1.55 - 0.92 - 0.2 = 0.43, just inside
  // the intact radius of 0.45. Moving this marker, the flame or the tip changes how far the flame
  // reaches.
  manager.torchInPosition = Ref<GameObject>(place("Torch In", {1.55f, 0.0f, 0.0f}));
  manager.torchOutPosition = Ref<GameObject>(place("Torch Out", {4.5f, 0.0f, 0.0f}));
  manager.candleOutPosition = Ref<GameObject>(place("Candle Out", {0.45f, 0.0f, 0.8f}));
  manager.dottedLineAnimator = Ref<DottedLineAnimator>(dotted);
  manager.confetti = Ref<GameObject>(BuildBonusConfetti(Vec3(0.45f, 2.2f, 0.5f)));
  (void)ui;
  if (BonusAutoplay::WantedHere()) managerObject.AddComponent<MeltingAutoPlayer>();
}

}  // namespace

void RegisterMeltingScene() {
  SceneManager::RegisterScene("Melting", [] { BuildMelting(); });
}

}  // namespace cw::content
