/*
 * Builds the candle-smoothing scene and registers it as "Smoothing". One outline from Profile
 * feeds both the rough and the smooth mesh, so the two match vertex for vertex and differ only by
 * the factor applied to the radius; the game manager receives them as baseMesh and targetMesh.
 * BuildSmoothing creates the turntable, candle, heat tool and effects first, then hands the
 * manager Refs to them. The candle, wick and flame hang below the turntable and move with it,
 * while the tool is a separate root object.
 */
#include "content/bonus/smoothing_scene.h"

#include <cmath>
#include <vector>

#include "bonus/bonus_autoplay.h"
#include "bonus/smoothing/candle_move_system.h"
#include "bonus/smoothing/rv_smoothing_game_manager.h"
#include "bonus/smoothing/smoothing_auto_player.h"
#include "common/candle_flame.h"
#include "common/scene_kit.h"
#include "content/bonus/bonus_stage.h"
#include "content/bonus/bonus_ui.h"
#include "platform/core/scene.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/render/render.h"

namespace cw::content {
namespace {

constexpr int kSegments = 64;
// The other 8 rows are the foot's centre point and the 7 dome points added in Profile.
constexpr int kSidePoints = 54;  // + 8 on the shoulder: 65 x 62 = 4030 vertices
constexpr float kFoot = 0.22f;   // the turntable's top
constexpr float kHeight = 2.2f;
constexpr float kRadius = 0.5f;

// Runs from the foot's centre up a straight wall to y = 2.42, then over a dome 0.1 high that ends
// at 2.52. Both candle meshes must keep using this one outline, or their vertices stop
// corresponding.
std::vector<Vec2> Profile() {
  std::vector<Vec2> profile;
  profile.emplace_back(0.0f, kFoot);
  for (int i = 0; i < kSidePoints; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(kSidePoints - 1);
    profile.emplace_back(kRadius, kFoot + t * kHeight);
  }
  for (int i = 1; i <= 7; ++i) {
    const float a = static_cast<float>(i) / 7.0f * 1.5708f;
    // The tip is pinned to radius zero because the cosine of 1.5708 is not exactly zero.
    profile.emplace_back(i == 7 ? 0.0f : kRadius * std::cos(a),
                         kFoot + kHeight + 0.1f * std::sin(a));
  }
  return profile;
}

// Lumps and ridges, the same all the way round the seam.
float Roughness(float theta, float y) {
  // An offset in scene units, at most 0.055 + 0.04 + 0.03 = 0.125 either way. The theta
  // multipliers have to stay whole numbers; a fraction would leave a step where the turn closes.
  return 0.055f * std::sin(5.0f * theta + 7.0f * y) +
         0.04f * std::sin(9.0f * theta - 11.0f * y + 1.3f) +
         0.03f * std::sin(3.0f * theta + 19.0f * y + 0.4f);
}

// Emits nothing by itself, since the rate is zero and playOnAwake is off. The drops have no
// collision and simply vanish after 0.8 to 1.2 seconds.
ParticleSystem& AddDripEffect(GameObject& at) {
  auto& ps = at.AddComponent<ParticleSystem>();
  ps.main.startLifetime = {0.8f, 1.2f};
  ps.main.startSpeed = {0.05f, 0.2f};
  ps.main.startSize = {0.04f, 0.07f};
  ps.main.startColor = {Color(0.66f, 0.82f, 0.98f, 1.0f), Color(0.80f, 0.90f, 1.0f, 1.0f)};
  ps.main.gravityModifier = 0.4f;
  ps.main.simulationSpace = ParticleSimulationSpace::World;
  ps.main.maxParticles = 150;
  ps.main.playOnAwake = false;
  ps.emission.rateOverTime = 0.0f;
  ps.shape.shapeType = ParticleShapeType::Sphere;
  ps.shape.radius = 0.03f;
  at.AddComponent<ParticleSystemRenderer>().SetRenderMode(ParticleRenderMode::Alpha);
  return ps;
}

// A single puff per play: 40 sparks at time zero, no looping, fading to transparent. The last
// spark is gone about 1 second after the start.
ParticleSystem& AddSparkle(GameObject& at) {
  auto& ps = at.AddComponent<ParticleSystem>();
  ps.main.duration = 0.6f;
  ps.main.looping = false;
  ps.main.startLifetime = {0.6f, 1.0f};
  ps.main.startSpeed = {1.0f, 2.2f};
  ps.main.startSize = {0.06f, 0.12f};
  ps.main.startColor = {Color(1.0f, 0.95f, 0.6f, 1.0f), Color(1.0f, 1.0f, 1.0f, 1.0f)};
  ps.main.playOnAwake = false;
  ps.emission.rateOverTime = 0.0f;
  ps.emission.bursts.push_back({0.0f, 40});
  ps.shape.shapeType = ParticleShapeType::Sphere;
  ps.shape.radius = 0.4f;
  ps.colorOverLifetime.enabled = true;
  ps.colorOverLifetime.end = Color(1, 1, 1, 0);
  at.AddComponent<ParticleSystemRenderer>().SetRenderMode(ParticleRenderMode::Additive);
  return ps;
}

// The tool's origin lies at the nozzle's mouth: the nozzle spans x = 0.1 to 0.8 and the other
// parts sit further out along +X. Positioning the tool therefore positions its hot end, pointing
// towards -X.
GameObject& BuildHeatTool() {
  GameObject& tool = GameObject::Create("Heat Tool");
  tool.transform().SetPosition({4.0f, 1.3f, 0.0f});
  auto body = LitMaterial(Color(0.30f, 0.55f, 0.85f), 0.6f);
  GameObject& nozzle = GameObject::Create("Nozzle", &tool.transform());
  nozzle.transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), Vec3(0, 0, 1)));
  nozzle.transform().SetLocalPosition({0.45f, 0.0f, 0.0f});
  AddLook(nozzle, meshes::Cylinder(0.1f, 0.7f, 20), LitMaterial(Color(0.75f, 0.75f, 0.8f), 0.9f));
  GameObject& housing = GameObject::Create("Body", &tool.transform());
  housing.transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), Vec3(0, 0, 1)));
  housing.transform().SetLocalPosition({1.05f, 0.0f, 0.0f});
  AddLook(housing, meshes::Capsule(0.22f, 0.8f, 24), body);
  GameObject& grip = GameObject::Create("Grip", &tool.transform());
  grip.transform().SetLocalPosition({1.15f, -0.42f, 0.0f});
  AddLook(grip, meshes::Capsule(0.11f, 0.6f, 16), LitMaterial(Color(0.2f, 0.2f, 0.24f), 0.4f));
  GameObject& glow = GameObject::Create("Glow", &tool.transform());
  glow.transform().SetLocalPosition({0.08f, 0.0f, 0.0f});
  auto hot = LitMaterial(Color(1.0f, 0.55f, 0.2f, 0.7f), 0.0f, RenderMode::Additive);
  hot->SetFloat("_Glow", 1.6f);
  AddLook(glow, meshes::Sphere(0.1f, 16, 10), hot);
  return tool;
}

void BuildSmoothing() {
  BuildBonusRoom(Vec3(0.55f, 2.0f, -5.6f), Vec3(0.55f, 1.25f, 0.0f));
  BuildBonusUi("SMOOTH IT!", "DRAG THE HEAT GUN\nOVER THE CANDLE");

  GameObject& turntable = GameObject::Create("Turntable");
  // Starts 3 units down, which puts even the candle's tip at y = 2.52 - 3 = -0.48.
  turntable.transform().SetPosition({0.0f, -3.0f, 0.0f});
  GameObject& plate = GameObject::Create("Plate", &turntable.transform());
  plate.transform().SetLocalPosition({0.0f, 0.11f, 0.0f});
  AddLook(plate, meshes::Cylinder(1.0f, 0.22f, 48), LitMaterial(Color(0.93f, 0.91f, 0.88f), 0.7f));
  GameObject& stripe = GameObject::Create("Plate Stripe", &turntable.transform());
  stripe.transform().SetLocalPosition({0.0f, 0.225f, -0.75f});
  AddLook(stripe, meshes::Box(Vec3(0.12f, 0.01f, 0.3f)),
          LitMaterial(Color(0.9f, 0.45f, 0.45f), 0.3f));
  GameObject& candle = GameObject::Create("Rough Candle", &turntable.transform());
  // This same pointer goes to the look and to baseMesh below, with no clone in between.
  auto rough = RoughCandleMesh();
  AddLook(candle, rough, WaxMaterial(Color(0.62f, 0.78f, 0.95f), 0.45f));
  GameObject& wick = GameObject::Create("Wick", &candle.transform());
  // Centred at y = 2.58 and 0.14 long, the wick reaches from 2.51 to 2.65, so its foot is sunk
  // just under the dome's tip at 2.52. The flame sits 0.01 above its upper end.
  wick.transform().SetLocalPosition({0.0f, kFoot + kHeight + 0.16f, 0.0f});
  AddLook(wick, meshes::Cylinder(0.02f, 0.14f, 8), LitMaterial(Color(0.15f, 0.12f, 0.1f), 0.1f));
  GameObject& flame = GameObject::Create("Candle Flame", &candle.transform());
  flame.transform().SetLocalPosition({0.0f, kFoot + kHeight + 0.24f, 0.0f});
  ParticleSystem& flameFx = AddCandleFlame(flame);
  // Both this and the inactive object keep the candle unlit at the start; the manager gets the
  // system as pfx_CandleFlame.
  flameFx.main.playOnAwake = false;
  flame.SetActive(false);

  GameObject& tool = BuildHeatTool();
  auto& control = tool.AddComponent<CandleMoveSystem>();
  // The limits apply to the nozzle's mouth: 0.55 is just outside the wall radius of 0.5, and the Y
  // range covers nearly the whole candle. The tool's starting x of 4.0 lies outside this range.
  control.minMaxX = {0.55f, 2.2f};
  control.minMaxY = {0.3f, 2.5f};
  GameObject& drips = GameObject::Create("Drips");
  GameObject& sparkle = GameObject::Create("Sparkle");
  sparkle.transform().SetPosition({0.0f, 1.3f, -0.3f});

  GameObject& managerObject = GameObject::Create("Smoothing Game");
  auto& game = managerObject.AddComponent<RV_SmoothingGameManager>();
  game.baseMesh = rough;
  game.targetMesh = SmoothCandleMesh();
  game.candleMoveSystem = Ref<CandleMoveSystem>(control);
  // Despite the field's name this is the heat tool; the candle itself goes into meshTransform.
  game.candleTransform = Ref<GameObject>(tool);
  game.parentTransform = Ref<GameObject>(turntable);
  game.meshTransform = Ref<GameObject>(candle);
  game.pfx_Dripping = Ref<ParticleSystem>(AddDripEffect(drips));
  game.pfx_Completed = Ref<ParticleSystem>(AddSparkle(sparkle));
  game.pfx_CandleFlame = Ref<ParticleSystem>(flameFx);
  game.drippingParticleRate = 14;
  if (BonusAutoplay::WantedHere()) managerObject.AddComponent<SmoothingAutoPlayer>();
}

}  // namespace

// Passing no shape function leaves the outline perfectly round.
std::shared_ptr<Mesh> SmoothCandleMesh() {
  const std::vector<Vec2> profile = Profile();
  return CandleShape(profile, kSegments, nullptr);
}

std::shared_ptr<Mesh> RoughCandleMesh() {
  const std::vector<Vec2> profile = Profile();
  // Near the axis (the top) the lumps fade, so the crown is already nearly smooth.
  return CandleShape(profile, kSegments, [](float theta, float y) {
    // The fade divides by 0.1, the dome height used in Profile, so the two must change together.
    // Halfway up the dome, at y = 2.47, the lumps have half their strength, and at the tip none.
    const float top = kFoot + kHeight;
    const float fade = y > top ? std::max(0.0f, 1.0f - (y - top) / 0.1f) : 1.0f;
    // Dividing by kRadius turns the offset into a ratio: a lump of 0.05 on the wall gives 1.1,
    // that is a radius of 0.55.
    return 1.0f + Roughness(theta, y) / kRadius * fade;
  });
}

void RegisterSmoothingScene() {
  SceneManager::RegisterScene("Smoothing", [] { BuildSmoothing(); });
}

}  // namespace cw::content
