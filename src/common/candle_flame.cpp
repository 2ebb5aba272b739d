/*
 * Builds candle flames from code alone, in two independent forms. BuildWickFlame hangs a mesh
 * teardrop, a particle halo and a point light under the root and hands the teardrop and the light
 * to a FlameFlicker on the root. AddCandleFlame is lighter: a single stream of sparks placed on
 * the root itself. Both use additive blending, so overlapping layers brighten each other, and both
 * simulate their particles in local space.
 */
#include "common/candle_flame.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/flame_flicker.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/render/render.h"

namespace cw::content {
namespace {

// A teardrop about Y: round at the bottom, drawn out to a point at the top.
std::shared_ptr<Mesh> Teardrop(float height, float radius) {
  // Fourteen steps give fifteen profile points, both ends included.
  constexpr int kSteps = 14;
  std::array<Vec2, kSteps + 1> profile{};
  for (int i = 0; i <= kSteps; ++i) {
    const float v = static_cast<float>(i) / kSteps;  // 0 bottom .. 1 tip
    // A quick round rise, widest at a quarter of the height, then a long taper.
    const float r = v < 0.25f
                        ? std::sqrt(std::max(0.0f, 1.0f - std::pow((0.25f - v) / 0.25f, 2.0f)))
                        : std::pow(1.0f - (v - 0.25f) / 0.75f, 1.4f);
    // The radius factor is 0 at the bottom (v = 0), about 0.99 at step 3, 0.93 at step 4, 0.57 at
    // half height and 0 at the tip. Both curves reach 1 at v = 0.25, so they join without a jump,
    // and the zero radii close the shape at both ends.
    profile[static_cast<std::size_t>(i)] = Vec2(radius * r, height * v);
  }
  return meshes::Lathe(profile, 18, false);
}

// Culling is off so the far wall of the teardrop is drawn as well and adds its light to the near
// one.
std::shared_ptr<Material> FlameMaterial(Color color, float glow) {
  auto m = Material::Create("Particle");
  m->SetRenderMode(RenderMode::Additive);
  m->SetCullMode(CullMode::Off);
  m->SetColor(color);
  m->SetFloat("_Glow", glow);
  return m;
}

// Made on the first call and then shared by all halos, so a change to the texture would show on
// every flame.
std::shared_ptr<Texture2D> GlowTexture() {
  static const std::shared_ptr<Texture2D> glow = [] {
    constexpr int kSize = 32;
    auto t = std::make_shared<Texture2D>(kSize, kSize, Color(1, 1, 1, 0));
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        // Samples at the pixel centre and maps to -1..1: x = 0 gives -0.96875 and x = 31 gives
        // 0.96875, which keeps the dot symmetric.
        const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
        const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
        const float d = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
        // The distance is capped at 1, so the corners get alpha 0 and the square outline stays
        // hidden. Squaring makes the falloff soft: halfway out, alpha is 0.25.
        t->SetPixel(x, y, Color(1, 1, 1, (1.0f - d) * (1.0f - d)));
      }
    }
    t->name = "Flame Glow";
    t->Apply();
    return t;
  }();
  return glow;
}

// Counts flames built, not flames alive; it is never lowered.
int gFlames = 0;  // each flame flickers on its own phase

}  // namespace

void BuildWickFlame(GameObject& root, float height) {
  auto& flicker = root.AddComponent<FlameFlicker>();
  // Phases run 0, 1.7, 3.4 up to 17.0, and the twelfth flame starts at 0 again. Flames built one
  // after another therefore do not flicker in step.
  flicker.phase = 1.7f * static_cast<float>(gFlames++ % 11);

  GameObject& body = GameObject::Create("Flame Body", &root.transform());
  body.transform().SetLocalPosition(Vec3(0.0f, 0.01f, 0.0f));
  // Width follows height: the default 0.32 gives a radius of about 0.086.
  const float radius = height * 0.27f;
  body.AddComponent<MeshFilter>().SetSharedMesh(Teardrop(height, radius));
  body.AddComponent<MeshRenderer>().SetSharedMaterial(
      FlameMaterial(Color(1.0f, 0.48f, 0.12f, 0.85f), 1.2f));
  // A child of the body, not of the root, so whatever the flicker does to the body's transform
  // carries the core along.
  GameObject& core = GameObject::Create("Flame Core", &body.transform());
  core.transform().SetLocalPosition(Vec3(0.0f, height * 0.02f, 0.0f));
  // Just over half the body's size in both directions, so the core stays inside it: at height 0.32
  // it spans roughly 0.006 to 0.182 above the body's origin.
  core.AddComponent<MeshFilter>().SetSharedMesh(Teardrop(height * 0.55f, radius * 0.55f));
  core.AddComponent<MeshRenderer>().SetSharedMaterial(
      FlameMaterial(Color(1.0f, 0.88f, 0.55f, 0.9f), 1.6f));
  flicker.body = Ref<GameObject>(body);

  // The glow: a few large soft dots breathing around the flame.
  GameObject& halo = GameObject::Create("Flame Glow", &root.transform());
  halo.transform().SetLocalPosition(Vec3(0.0f, height * 0.4f, 0.0f));
  auto& ps = halo.AddComponent<ParticleSystem>();
  ps.main.duration = 1.0f;
  ps.main.looping = true;
  ps.main.startLifetime = {0.5f, 0.8f};
  ps.main.startSpeed = {0.0f, 0.03f};
  // The dots are far larger than the flame, about 0.70 to 0.90 units across at the default height.
  ps.main.startSize = {height * 2.2f, height * 2.8f};
  ps.main.startColor = {Color(1.0f, 0.55f, 0.2f, 0.22f), Color(1.0f, 0.7f, 0.3f, 0.3f)};
  ps.main.simulationSpace = ParticleSimulationSpace::Local;
  // At 8 dots a second living 0.5 to 0.8 seconds, about five are alive at once, close to this cap.
  // They overlap additively, so raising the cap and the rate brightens the halo.
  ps.main.maxParticles = 6;
  ps.emission.rateOverTime = 8.0f;
  ps.shape.shapeType = ParticleShapeType::Sphere;
  ps.shape.radius = 0.005f;
  ps.colorOverLifetime.enabled = true;
  ps.colorOverLifetime.start = Color::white();
  // Fading to zero alpha lets each dot vanish softly instead of popping out when its life ends.
  ps.colorOverLifetime.end = Color(1.0f, 1.0f, 1.0f, 0.0f);
  auto& haloRenderer = halo.AddComponent<ParticleSystemRenderer>();
  haloRenderer.SetRenderMode(ParticleRenderMode::Additive);
  haloRenderer.material()->SetMainTexture(GlowTexture());

  // Warm light on the candle and what stands near it.
  GameObject& lamp = GameObject::Create("Flame Light", &root.transform());
  lamp.transform().SetLocalPosition(Vec3(0.0f, height * 0.6f, 0.0f));
  Light& light = lamp.AddComponent<Light>();
  light.type = LightType::Point;
  light.color = Color(1.0f, 0.62f, 0.3f, 1.0f);
  // Range and intensity are fixed and do not scale with height, so a taller flame lights no wider
  // area.
  light.range = 2.6f;
  light.intensity = 2.4f;
  flicker.light = Ref<Light>(light);
  // Copied from the light, so it has to come after the intensity is set; the flicker then has the
  // steady value to work from.
  flicker.baseIntensity = light.intensity;
}

// Adds its components straight to the root and returns the system so that the caller can adjust or
// control it.
ParticleSystem& AddCandleFlame(GameObject& root) {
  auto& ps = root.AddComponent<ParticleSystem>();
  ps.main.duration = 1.0f;
  ps.main.looping = true;
  ps.main.startLifetime = {0.35f, 0.6f};
  ps.main.startSpeed = {0.25f, 0.45f};
  ps.main.startSize = {0.03f, 0.06f};
  ps.main.startColor = {Color(1.0f, 0.45f, 0.1f, 0.9f), Color(1.0f, 0.85f, 0.3f, 0.9f)};
  ps.main.gravityModifier = 0.0f;
  // The flame follows a carried candle.
  ps.main.simulationSpace = ParticleSimulationSpace::Local;
  // Never reached with these settings: 40 sparks a second living at most 0.6 seconds make about 24
  // at once. A higher rate or longer life could run into it.
  ps.main.maxParticles = 60;
  ps.emission.rateOverTime = 40.0f;
  ps.shape.shapeType = ParticleShapeType::Cone;
  ps.shape.angle = 8.0f;
  ps.shape.radius = 0.01f;
  ps.colorOverLifetime.enabled = true;
  ps.colorOverLifetime.start = Color::white();
  ps.colorOverLifetime.end = Color(1.0f, 0.6f, 0.3f, 0.0f);
  ps.sizeOverLifetime.enabled = true;
  ps.sizeOverLifetime.start = 1.0f;
  // Sparks shrink to 30 percent while they fade, so the stream narrows towards the top.
  ps.sizeOverLifetime.end = 0.3f;

  auto& renderer = root.AddComponent<ParticleSystemRenderer>();
  renderer.SetRenderMode(ParticleRenderMode::Additive);
  // Brighter than white in linear light, so the flame glows.
  renderer.material()->SetFloat("_Glow", 1.5f);
  return ps;
}

}  // namespace cw::content
