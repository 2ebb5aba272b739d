/*
 * Makes the shared pieces of a course scene in code: materials, small mesh objects, a taper candle
 * mesh, a flame, and the camera and lights. Wax starts from Lit and adds to it; Flame hangs two
 * Piece objects and a particle system on an Empty. Materials and objects are new on each call, so
 * a caller that wants to share a material has to keep the pointer; only the flame's sphere mesh
 * and the pastel table live on between calls. Stage also writes the global RenderSettings, which
 * reach beyond the objects it creates.
 */
#include "common/course_art.h"

#include <array>
#include <vector>

#include "platform/camrig/camrig.h"
#include "platform/core/object.h"
#include "platform/fx/effects.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/render/render.h"

namespace cw::course_art {

std::shared_ptr<Material> Lit(Color color, float gloss) {
  auto m = Material::Create("Standard");
  m->SetColor(color);
  m->SetFloat("_Glossiness", gloss);
  return m;
}

// The keyword and the four values after it belong together: the values feed the wax shading that
// the keyword switches on, on top of Lit's colour and gloss.
std::shared_ptr<Material> Wax(Color color, float gloss) {
  auto m = Lit(color, gloss);
  m->EnableKeyword("CW_WAX");
  m->SetFloat("_Wrap", 0.5f);
  m->SetColor("_SubsurfaceColor", Color(1.0f, 0.78f, 0.6f));
  m->SetColor("_RimColor", Color(0.5f, 0.42f, 0.38f));
  m->SetFloat("_RimPower", 3.0f);
  return m;
}

std::shared_ptr<Material> Glow(Color color, float strength) {
  auto m = Material::Create("Unlit");
  m->SetColor(color);
  // Strength scales red, green and blue but not alpha. A red of 1.0 at strength 2.4 gives an
  // emission of 2.4, past the 0..1 range, which is what makes it bloom.
  m->SetColor("_EmissionColor",
              Color(color.r * strength, color.g * strength, color.b * strength, 1));
  return m;
}

// Both pointers are taken by value and moved on, so a caller passing a named pointer, as Flame
// does with its mesh, still holds its own share afterwards.
GameObject& Piece(const std::string& name, Transform* parent, std::shared_ptr<Mesh> mesh,
                  std::shared_ptr<Material> material, Vec3 localPosition, Vec3 localEuler) {
  GameObject& go = GameObject::Create(name, parent);
  go.transform().SetLocalPosition(localPosition);
  go.transform().SetLocalEulerAngles(localEuler);
  go.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
  go.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(material));
  return go;
}

GameObject& Empty(const std::string& name, Transform* parent, Vec3 localPosition) {
  GameObject& go = GameObject::Create(name, parent);
  go.transform().SetLocalPosition(localPosition);
  return go;
}

// Height is measured from the pivot, and the rounded bottom reaches one radius below it. With
// radius 0.5 and height 2 the profile runs from y -0.5 to 2.0 and narrows from 0.5 to 0.43. The
// rim points sit a fixed 0.08 and 0.02 under the top, so a height below 0.16 would put them under
// the halfway point and fold the outline.
std::shared_ptr<Mesh> TaperMesh(float radius, float height) {
  const float top = radius * 0.86f;
  const std::vector<Vec2> profile = {{0.0f, -radius},
                                     {radius * 0.55f, -radius * 0.85f},
                                     {radius * 0.9f, -radius * 0.45f},
                                     {radius, 0.0f},
                                     {(radius + top) * 0.5f, height * 0.5f},
                                     {top, height - 0.08f},
                                     {top * 0.8f, height - 0.02f},
                                     {0.0f, height}};
  return meshes::Lathe(profile, 28, true);
}

GameObject& Flame(Transform* parent, Vec3 position, float size) {
  GameObject& root = Empty("Flame", parent, position);
  // Built on the first call and shared by both layers of every flame; the layers differ only in
  // scale and material.
  static const std::shared_ptr<Mesh> drop = meshes::Sphere(0.5f, 16, 12);
  GameObject& outer =
      Piece("Outer", &root.transform(), drop, Glow(Color(1.0f, 0.62f, 0.22f, 1), 2.4f),
            Vec3(0.0f, size * 0.55f, 0.0f));
  // The sphere is one unit across, so the scale is the finished size. The outer drop is 1.1 sizes
  // tall around 0.55, which puts its lowest point on the flame's origin.
  outer.transform().SetLocalScale(Vec3(size * 0.55f, size * 1.1f, size * 0.55f));
  GameObject& core = Piece("Core", &root.transform(), drop, Glow(Color(1.0f, 0.95f, 0.7f, 1), 3.2f),
                           Vec3(0.0f, size * 0.42f, 0.0f));
  core.transform().SetLocalScale(Vec3(size * 0.28f, size * 0.6f, size * 0.28f));
  auto& sparks = root.AddComponent<ParticleSystem>();
  sparks.main.looping = true;
  sparks.main.startLifetime = MinMax(0.4f, 0.7f);
  sparks.main.startSpeed = MinMax(0.3f, 0.6f);
  sparks.main.startSize = MinMax(size * 0.12f, size * 0.22f);
  sparks.main.startColor.colorMin = Color(1.0f, 0.55f, 0.2f, 0.8f);
  sparks.main.startColor.colorMax = Color(1.0f, 0.85f, 0.45f, 0.9f);
  // At 14 sparks a second living at most 0.7 seconds, about 10 are alive at once, so this cap
  // leaves room to raise the rate.
  sparks.main.maxParticles = 24;
  sparks.emission.rateOverTime = 14.0f;
  sparks.shape.shapeType = ParticleShapeType::Cone;
  sparks.shape.angle = 8.0f;
  sparks.shape.radius = size * 0.1f;
  sparks.colorOverLifetime.enabled = true;
  sparks.colorOverLifetime.start = Color(1, 1, 1, 1);
  sparks.colorOverLifetime.end = Color(1, 0.6f, 0.3f, 0);
  root.AddComponent<ParticleSystemRenderer>();
  return root;
}

GameObject& Stage(Color sky, float fogDensity) {
  RenderSettings::SetSkyMode(SkyMode::SolidColor);
  RenderSettings::SetSkyColor(sky);
  RenderSettings::SetAmbientLight(Color(0.52f, 0.46f, 0.50f));
  // A density of zero or less turns the fog off. Fog, sky and camera background all take the same
  // colour, so distant pieces fade into the backdrop without an edge.
  RenderSettings::SetFog(fogDensity > 0.0f);
  RenderSettings::SetFogColor(sky);
  RenderSettings::SetFogDensity(fogDensity);
  GameObject& camera = GameObject::Create("Main Camera");
  camera.SetTag("MainCamera");
  Camera& lens = camera.AddComponent<Camera>();
  lens.fieldOfView = 50.0f;
  lens.clearFlags = CameraClearFlags::SolidColor;
  lens.backgroundColor = sky;
  camera.AddComponent<CameraBrain>().SetDefaultBlendTime(0.8f);
  GameObject& sun = GameObject::Create("Sun");
  sun.transform().SetEulerAngles({52.0f, -35.0f, 0.0f});
  Light& light = sun.AddComponent<Light>();
  light.type = LightType::Directional;
  light.color = Color(1.0f, 0.95f, 0.88f, 1);
  light.intensity = 1.0f;
  GameObject& fill = GameObject::Create("Fill");
  fill.transform().SetEulerAngles({25.0f, 140.0f, 0.0f});
  Light& f = fill.AddComponent<Light>();
  f.type = LightType::Directional;
  f.color = Color(0.78f, 0.82f, 1.0f, 1);
  f.intensity = 0.35f;
  return camera;
}

// Wraps in both directions: C++ keeps the sign of a remainder, so the count is added before the
// second one. Index -1 gives -1 + 8 = 7, the last colour, and index 8 gives 0 again.
Color Pastel(int index) {
  static const std::array<Color, 8> colors = {
      Color(0.97f, 0.62f, 0.70f, 1), Color(0.56f, 0.86f, 0.74f, 1), Color(0.72f, 0.64f, 0.92f, 1),
      Color(0.99f, 0.76f, 0.52f, 1), Color(0.55f, 0.76f, 0.96f, 1), Color(0.98f, 0.90f, 0.52f, 1),
      Color(0.93f, 0.52f, 0.48f, 1), Color(0.62f, 0.88f, 0.92f, 1)};
  const std::size_t n = colors.size();
  return colors[static_cast<std::size_t>(((index % static_cast<int>(n)) + static_cast<int>(n))) %
                n];
}

}  // namespace cw::course_art
