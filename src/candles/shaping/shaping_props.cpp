/*
 * Builds the small parts of the shaping scene in code: materials, child objects, two particle
 * effects and three lighters. The lighters are assembled with the general helpers and handed out
 * as templates. Both particle effects draw with one soft dot texture, painted on first use, and
 * are set not to play on awake, so the code that adds them decides when they run.
 */
#include "candles/shaping/shaping_props.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/fx/effects.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "waxmold/fire.h"
#include "waxmold/lighter_script.h"

namespace cw {

// Makes a new material on each call, so recolouring one object leaves the others as they are.
std::shared_ptr<Material> ShapingLit(Color color, float gloss, RenderMode mode) {
  auto m = Material::Create("Standard");
  m->SetColor(color);
  m->SetFloat("_Glossiness", gloss);
  m->SetRenderMode(mode);
  return m;
}

GameObject& ShapingChild(const std::string& name, GameObject& parent, Vec3 localPosition,
                         Vec3 euler) {
  // Position and angles are relative to the parent, so the child keeps its place on it when the
  // parent moves.
  GameObject& go = GameObject::Create(name, &parent.transform());
  go.transform().SetLocalPosition(localPosition);
  go.transform().SetLocalEulerAngles(euler);
  return go;
}

void ShapingLook(GameObject& object, std::shared_ptr<Mesh> mesh,
                 std::shared_ptr<Material> material) {
  object.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
  object.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(material));
}

std::shared_ptr<Texture2D> ShapingSoftDot() {
  // Painted once and then shared, so a change to the returned texture would show in every effect
  // that uses it.
  static const std::shared_ptr<Texture2D> dot = [] {
    constexpr int kSize = 32;
    auto t = std::make_shared<Texture2D>(kSize, kSize, Color(1, 1, 1, 0));
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        // Maps pixel centres to the range -1 to 1: x = 0 gives 0.5 / 32 * 2 - 1, about -0.97.
        const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
        const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
        const float d = std::sqrt(dx * dx + dy * dy);
        // Only alpha varies. It is full up to a distance of 2/3, where (1 - 2/3) * 3 = 1, falls to
        // 0 at the rim and is clamped to 0 in the corners.
        t->SetPixel(x, y, Color(1, 1, 1, std::clamp((1.0f - d) * 3.0f, 0.0f, 1.0f)));
      }
    }
    t->name = "Shaping Soft Dot";
    t->Apply();
    return t;
  }();
  return dot;
}

ParticleSystem& AddShapingFlame(GameObject& root, Color color) {
  auto& ps = root.AddComponent<ParticleSystem>();
  ps.main.duration = 1.0f;
  ps.main.looping = true;
  ps.main.startLifetime = {0.3f, 0.5f};
  ps.main.startSpeed = {0.5f, 0.8f};
  ps.main.startSize = {0.12f, 0.2f};
  ps.main.startColor = {color, Color(1.0f, 0.9f, 0.6f, 1.0f)};
  // In local space the flame travels with its object instead of trailing behind it.
  ps.main.simulationSpace = ParticleSimulationSpace::Local;
  ps.main.maxParticles = 60;
  ps.main.playOnAwake = false;
  // At 40 a second and at most 0.5 seconds each, about 20 particles live at once, well below the
  // limit of 60.
  ps.emission.rateOverTime = 40.0f;
  ps.shape.shapeType = ParticleShapeType::Cone;
  ps.shape.angle = 8.0f;
  ps.shape.radius = 0.01f;
  ps.colorOverLifetime.enabled = true;
  ps.colorOverLifetime.end = Color(1.0f, 0.6f, 0.3f, 0.0f);
  ps.sizeOverLifetime.enabled = true;
  ps.sizeOverLifetime.end = 0.3f;
  auto& r = root.AddComponent<ParticleSystemRenderer>();
  r.SetRenderMode(ParticleRenderMode::Alpha);
  r.material()->SetMainTexture(ShapingSoftDot());
  r.material()->SetFloat("_Glow", 1.4f);
  return ps;
}

ParticleSystem& AddChips(GameObject& root) {
  auto& ps = root.AddComponent<ParticleSystem>();
  ps.main.duration = 1.0f;
  ps.main.looping = true;
  ps.main.startLifetime = {0.35f, 0.7f};
  ps.main.startSpeed = {1.2f, 2.4f};
  ps.main.startSize = {0.04f, 0.09f};
  ps.main.gravityModifier = 0.6f;
  // In world space the flakes stay where they were thrown while the blade moves on.
  ps.main.simulationSpace = ParticleSimulationSpace::World;
  ps.main.maxParticles = 200;
  ps.main.playOnAwake = false;
  ps.emission.rateOverTime = 90.0f;
  ps.shape.shapeType = ParticleShapeType::Cone;
  ps.shape.angle = 35.0f;
  ps.shape.radius = 0.05f;
  auto& r = root.AddComponent<ParticleSystemRenderer>();
  r.SetRenderMode(ParticleRenderMode::Alpha);
  r.material()->SetMainTexture(ShapingSoftDot());
  return ps;
}

namespace {

struct LighterKind {
  const char* name;
  Color body;
  Color flame;
  FireType fire;
};

// The colour list walks this table and the templates index it by number, so its order is the order
// of both. A further row also needs a template and a returned pointer in ShapingLighters.
constexpr std::array<LighterKind, 3> kLighters = {{
    {"Lighter Coral", {0.95f, 0.45f, 0.42f, 1}, {1.0f, 0.55f, 0.15f, 1}, FireType::Type1},
    {"Lighter Mint", {0.45f, 0.82f, 0.7f, 1}, {0.5f, 0.85f, 1.0f, 1}, FireType::Type2},
    {"Lighter Plum", {0.6f, 0.42f, 0.8f, 1}, {1.0f, 0.45f, 0.85f, 1}, FireType::Type3},
}};

void BuildLighter(GameObject& root, const LighterKind& kind) {
  auto& script = root.AddComponent<LighterScript>();
  GameObject& body = ShapingChild("Body", root, {0.0f, -0.75f, 0.0f});
  ShapingLook(body, meshes::Capsule(0.16f, 1.0f, 16), ShapingLit(kind.body, 0.7f));
  GameObject& rod = ShapingChild("Rod", root, {0.0f, 0.05f, 0.0f});
  ShapingLook(rod, meshes::Cylinder(0.055f, 0.7f, 12),
              ShapingLit(Color(0.8f, 0.82f, 0.86f, 1), 0.95f));
  GameObject& flameHolder = ShapingChild("Flame", root, {0.0f, 0.45f, 0.0f});
  auto& ps = AddShapingFlame(flameHolder, kind.flame);
  // The holder carries both the particles and the Fire component, so fireEffect and firePos lead
  // to the same object.
  flameHolder.AddComponent<Fire>().fireType = kind.fire;
  script.fireEffect = Ref<ParticleSystem>(ps);
  script.firePos = Ref<GameObject>(flameHolder);
  script.IdleRot = Vec3(0.0f, 0.0f, 18.0f);
  script.FireRot = Vec3(0.0f, 0.0f, 0.0f);
}

}  // namespace

std::vector<const Template*> ShapingLighters() {
  // Static storage keeps the returned pointers valid between calls; the templates are made on the
  // first one.
  static const std::array<Template, 3> templates = {
      Template(kLighters[0].name, [](GameObject& r) { BuildLighter(r, kLighters[0]); }),
      Template(kLighters[1].name, [](GameObject& r) { BuildLighter(r, kLighters[1]); }),
      Template(kLighters[2].name, [](GameObject& r) { BuildLighter(r, kLighters[2]); }),
  };
  return {&templates[0], &templates[1], &templates[2]};
}

std::vector<Color> ShapingLighterColors() {
  std::vector<Color> out;
  for (const LighterKind& k : kLighters) out.push_back(k.body);
  return out;
}

}  // namespace cw
