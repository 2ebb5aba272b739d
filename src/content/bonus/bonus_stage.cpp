/*
 * Builds the stage pieces that bonus scenes have in common. BuildBonusRoom sets the global sky and
 * ambient light, then creates the camera, two directional lights and the table, and returns the
 * camera for further set-up. The confetti and candle-shape helpers are independent of it and of
 * each other.
 */
#include "content/bonus/bonus_stage.h"

#include "common/confetti_burst.h"
#include "common/scene_kit.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/render/render.h"

namespace cw::content {

Camera& BuildBonusRoom(Vec3 eye, Vec3 target, float fieldOfView) {
  RenderSettings::SetSkyGradient(Color(0.99f, 0.86f, 0.78f), Color(0.98f, 0.76f, 0.70f),
                                 Color(0.90f, 0.66f, 0.60f));
  RenderSettings::SetAmbientLight(Color(0.38f, 0.33f, 0.36f));
  GameObject& camera = GameObject::Create("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().SetPosition(eye);
  camera.transform().LookAt(target);
  Camera& cam = camera.AddComponent<Camera>();
  cam.fieldOfView = fieldOfView;
  GameObject& sun = GameObject::Create("Sun");
  sun.transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
  Light& light = sun.AddComponent<Light>();
  light.type = LightType::Directional;
  light.color = Color(1.0f, 0.95f, 0.88f, 1);
  light.intensity = 0.95f;
  GameObject& fill = GameObject::Create("Fill");
  fill.transform().SetEulerAngles({20.0f, 150.0f, 0.0f});
  Light& f = fill.AddComponent<Light>();
  f.type = LightType::Directional;
  f.color = Color(0.75f, 0.80f, 1.0f, 1);
  f.intensity = 0.35f;
  // The table: a warm wooden top with a darker edge.
  AddMeshObject("Table", meshes::Box(Vec3(9.0f, 0.4f, 7.0f)),
                LitMaterial(Color(0.62f, 0.42f, 0.30f), 0.25f), Vec3(0.0f, -0.2f, 1.5f));
  // The table top spans z from -2 to 5, so this strip straddles its near edge. It rises to y =
  // 0.01, just above the top, so the two surfaces do not coincide.
  AddMeshObject("Table Edge", meshes::Box(Vec3(9.2f, 0.12f, 0.2f)),
                LitMaterial(Color(0.45f, 0.29f, 0.21f), 0.2f), Vec3(0.0f, -0.05f, -2.0f));
  return cam;
}

GameObject& BuildBonusConfetti(Vec3 at) {
  GameObject& root = GameObject::Create("Win Confetti");
  root.transform().SetPosition(at);
  ParticleSystem& burst = AddConfettiBurst(root);
  burst.main.playOnAwake = false;
  // Systems on child objects are covered too, inactive ones included, so activating the root does
  // not by itself start a burst.
  for (ParticleSystem* p : root.GetComponentsInChildren<ParticleSystem>(true)) {
    p->main.playOnAwake = false;
  }
  root.SetActive(false);
  return root;
}

std::shared_ptr<Mesh> CandleShape(const std::vector<Vec2>& profile, int segments,
                                  const std::function<float(float theta, float y)>& scale) {
  // An empty function must not reach the scaling overload, where calling it would throw.
  if (!scale) return meshes::Lathe(profile, segments, false);
  return meshes::Lathe(profile, segments, false, scale);
}

}  // namespace cw::content
