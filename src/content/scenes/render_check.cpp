#include "content/scenes/render_check.h"

#include <string>

#include "common/scene_kit.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/render/render.h"

namespace cw::content {
namespace {

// Turns its object about Y.
class RenderCheckSpinner : public Component {
  CW_COMPONENT(RenderCheckSpinner)
 public:
  float degreesPerSecond = 30.0f;

 protected:
  void Update() override {
    // Scaling by the frame time keeps the speed independent of the frame rate; at 30 degrees a
    // second a full turn takes 12 seconds.
    transform().Rotate(Vec3(0.0f, degreesPerSecond * Time::deltaTime(), 0.0f));
  }
};

GameObject& AddMesh(const std::string& name, std::shared_ptr<Mesh> mesh,
                    std::shared_ptr<Material> material, Vec3 position) {
  return AddMeshObject(name, std::move(mesh), std::move(material), position);
}

std::shared_ptr<Material> Lit(Color color, float gloss = 0.5f) {
  return LitMaterial(color, gloss);
}

// A 4x4 checker in two warm tones (a texture written pixel by pixel).
std::shared_ptr<Texture2D> Checker() {
  auto t = std::make_shared<Texture2D>(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // Integer division turns a pixel into a square index from 0 to 3, and the parity of the sum
      // picks the tone. Pixel (20, 5) is in square (1, 0), sum 1, so it is light.
      const bool dark = ((x / 16) + (y / 16)) % 2 == 0;
      t->SetPixel(x, y, dark ? Color(0.55f, 0.42f, 0.30f) : Color(0.80f, 0.70f, 0.55f));
    }
  }
  // Point filtering keeps the edges of the squares hard when the texture is magnified.
  t->filterMode = FilterMode::Point;
  t->Apply();
  return t;
}

void Build() {
  RenderSettings::SetSkyGradient(Color(0.30f, 0.50f, 0.85f), Color(0.85f, 0.80f, 0.75f),
                                 Color(0.30f, 0.25f, 0.22f));
  RenderSettings::SetAmbientLight(Color(0.25f, 0.25f, 0.30f));
  RenderSettings::SetFog(true);
  // Matches the second colour of the sky gradient, so distant meshes fade towards the backdrop and
  // not into a foreign tint.
  RenderSettings::SetFogColor(Color(0.85f, 0.80f, 0.75f));
  RenderSettings::SetFogDensity(0.04f);

  GameObject& cameraObject = GameObject::Create("Main Camera");
  cameraObject.SetTag("MainCamera");
  cameraObject.transform().SetPosition(Vec3(0.0f, 2.2f, -6.0f));
  cameraObject.transform().LookAt(Vec3(0.0f, 0.6f, 0.0f));
  Camera& camera = cameraObject.AddComponent<Camera>();
  camera.fieldOfView = 55.0f;

  GameObject& sun = GameObject::Create("Sun");
  sun.transform().SetEulerAngles(Vec3(40.0f, -30.0f, 0.0f));
  Light& sunLight = sun.AddComponent<Light>();
  sunLight.type = LightType::Directional;
  sunLight.color = Color(1.0f, 0.95f, 0.85f);
  sunLight.intensity = 1.0f;

  GameObject& candle = GameObject::Create("Candle Glow");
  candle.transform().SetPosition(Vec3(1.6f, 1.4f, -0.8f));
  Light& glow = candle.AddComponent<Light>();
  glow.type = LightType::Point;
  glow.color = Color(1.0f, 0.55f, 0.2f);
  glow.intensity = 0.9f;
  glow.range = 4.0f;

  auto floor = Lit(Color::white(), 0.1f);
  floor->SetMainTexture(Checker());
  // The first two numbers scale the texture coordinates by four and the last two leave them
  // unshifted. Coordinates then run past 1, which is why the texture is set to repeat below.
  floor->SetVector("_MainTex_ST", Vec4(4.0f, 4.0f, 0.0f, 0.0f));
  Texture2D& checker = *floor->mainTexture();
  checker.wrapMode = WrapMode::Repeat;
  AddMesh("Floor", meshes::PlaneGrid(12.0f, 12.0f, 1, 1), floor, Vec3(0.0f, 0.0f, 2.0f));

  // The centre heights are half the size of each shape, so they rest on the floor at y = 0: radius
  // 0.6 at 0.6, the 0.9 box at 0.45 and the 1.4 cylinder at 0.7.
  AddMesh("Red Sphere", meshes::Sphere(0.6f, 32, 24), Lit(Color(0.85f, 0.15f, 0.12f), 0.8f),
          Vec3(-1.5f, 0.6f, 0.0f));
  AddMesh("Wax Box", meshes::Box(Vec3(0.9f)), WaxMaterial(Color(0.95f, 0.85f, 0.55f), 0.3f),
          Vec3(0.0f, 0.45f, 0.5f))
      .AddComponent<RenderCheckSpinner>();
  AddMesh("Green Cylinder", meshes::Cylinder(0.35f, 1.4f, 32), Lit(Color(0.2f, 0.6f, 0.3f)),
          Vec3(1.5f, 0.7f, 0.2f));
  // Placed 15 units beyond the camera along z, against about 6 for the shapes in front, so that
  // the fog shows on it.
  AddMesh("Far Torus", meshes::Torus(0.8f, 0.25f, 48, 16), Lit(Color(0.3f, 0.4f, 0.9f)),
          Vec3(0.0f, 1.0f, 9.0f));

  auto glass = Lit(Color(0.6f, 0.85f, 1.0f, 0.45f), 0.9f);
  // Lit yields an opaque material, so the mode must be changed for the alpha of 0.45 to count. The
  // sphere stands nearer the camera than the red sphere, box and cylinder.
  glass->SetRenderMode(RenderMode::Transparent);
  AddMesh("Glass Sphere", meshes::Sphere(0.45f, 32, 24), glass, Vec3(-0.6f, 0.45f, -1.6f));

  auto halo = Material::Create("Particle");
  halo->SetColor(Color(1.0f, 0.6f, 0.2f, 0.6f));
  halo->SetFloat("_Glow", 1.5f);
  // Sits at the top of the green cylinder, whose upper face is at 1.4.
  AddMesh("Flame Halo", meshes::Sphere(0.18f, 16, 12), halo, Vec3(1.5f, 1.55f, 0.2f));

  auto flat = Material::Create("Unlit");
  flat->SetColor(Color(0.95f, 0.95f, 0.95f));
  GameObject& badge =
      AddMesh("Unlit Badge", meshes::Box(Vec3(0.5f, 0.5f, 0.05f)), flat, Vec3(-1.1f, 2.3f, 1.5f));
  badge.transform().SetEulerAngles(Vec3(0.0f, 0.0f, 45.0f));
}

}  // namespace

void RegisterRenderCheck() {
  // A string_view does not convert to std::string by itself, hence the explicit copy.
  SceneManager::RegisterScene(std::string(kRenderCheckScene), Build);
}

}  // namespace cw::content
