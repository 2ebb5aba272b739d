// The two environments of the bundle set: the backdrop around the core and the
// world's fog and sky. Each carries a camera and a light of its own.

#include <cmath>

#include "content/scenes/bundle/bundle.h"
#include "content/scenes/bundle/bundle_kit.h"
#include "framework/scenes/environment_settings_setter.h"
#include "framework/state/execute_time_type.h"
#include "platform/core/scene.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/render/material.h"

namespace cw::content::bundle {
namespace {

// Fills in what both environments share and returns the component, because changeSkybox is already
// on and the caller still has to set the three sky colours.
qel::scenes::EnvironmentSettingsSetter& AddSettings(Color fogColor, float density) {
  auto& setter = GameObject::Create("Environment Settings")
                     .AddComponent<qel::scenes::EnvironmentSettingsSetter>();
  setter.executeTime = ExecuteTimeType::Awake;
  setter.fog = true;
  setter.fogColor = fogColor;
  setter.fogDensity = density;
  setter.changeSkybox = true;
  return setter;
}

// Evening in the candle shop: plum walls, a low amber sky through the haze and
// lanterns glowing along the back.
void BuildDusk() {
  AddStandaloneViewAndPreparer(true, true, false);
  auto& settings = AddSettings(Color(0.42f, 0.28f, 0.34f), 0.075f);
  settings.skybox.top = Color(0.16f, 0.11f, 0.24f);
  settings.skybox.horizon = Color(0.86f, 0.50f, 0.36f);
  settings.skybox.bottom = Color(0.20f, 0.12f, 0.14f);
  // The floor's top is at -1.30; the workbench legs end at -1.36, so they reach into it instead of
  // floating.
  AddPart("Floor", meshes::Box(Vec3(14.0f, 0.1f, 12.0f)), Lit(Color(0.30f, 0.20f, 0.19f), 0.1f),
          Vec3(0.0f, -1.35f, 2.0f));
  // The wall spans -1.35 to 0.35 and the cap 0.34 to 0.42, an overlap of 0.01 that hides the
  // joint.
  AddPart("Low Wall", meshes::Box(Vec3(14.0f, 1.7f, 0.2f)), Lit(Color(0.46f, 0.30f, 0.38f), 0.1f),
          Vec3(0.0f, -0.5f, 3.2f));
  AddPart("Wall Cap", meshes::Box(Vec3(14.0f, 0.08f, 0.36f)), Lit(Color(0.36f, 0.22f, 0.18f), 0.2f),
          Vec3(0.0f, 0.38f, 3.2f));
  // Rooftops of the town, fading into the evening haze.
  for (int i = 0; i < 7; ++i) {
    const float x = -6.0f + 2.0f * static_cast<float>(i);
    // The absolute sine keeps heights between 1.6 and 2.5: 1.6 for i = 0, about 2.47 for i = 1.
    const float h = 1.6f + 0.9f * std::fabs(std::sin(1.3f * static_cast<float>(i)));
    // Adding half the height keeps each base at y = -0.8 whatever h is, and i % 3 staggers the
    // depth over 9, 10.5 and 12.
    AddPart("Rooftop", meshes::Box(Vec3(1.6f, h, 1.6f)), Lit(Color(0.34f, 0.22f, 0.30f), 0.05f),
            Vec3(x, -0.8f + h * 0.5f, 9.0f + 1.5f * static_cast<float>(i % 3)));
  }
  for (int i = 0; i < 5; ++i) {
    const float x = -3.2f + 1.6f * static_cast<float>(i);
    auto glow = Lit(Color(1.0f, 0.72f, 0.35f), 0.0f);
    // The emission colour makes the lantern look lit by itself; no light is added with it, so it
    // does not brighten the wall.
    glow->SetColor("_EmissionColor", Color(1.0f, 0.62f, 0.25f));
    AddPart("Lantern", meshes::Sphere(0.16f, 20, 14), glow,
            Vec3(x, 2.1f + 0.15f * std::sin(1.7f * x), 3.0f));
    AddPart("Lantern Cord", meshes::Cylinder(0.01f, 1.2f, 6, true),
            Lit(Color(0.15f, 0.1f, 0.1f), 0.0f), Vec3(x, 2.85f, 3.0f));
  }
}

// A bright spring morning: green lawn, soft blue haze and rounded trees.
void BuildMorning() {
  AddStandaloneViewAndPreparer(true, true, false);
  auto& settings = AddSettings(Color(0.78f, 0.87f, 0.95f), 0.045f);
  settings.skybox.top = Color(0.36f, 0.62f, 0.95f);
  settings.skybox.horizon = Color(0.88f, 0.93f, 0.98f);
  settings.skybox.bottom = Color(0.45f, 0.62f, 0.38f);
  AddPart("Lawn", meshes::Box(Vec3(30.0f, 0.1f, 30.0f)), Lit(Color(0.46f, 0.72f, 0.36f), 0.05f),
          Vec3(0.0f, -1.0f, 6.0f));
  const Vec3 trees[] = {{-3.4f, 0.0f, 4.0f},
                        {-1.6f, 0.0f, 6.5f},
                        {1.2f, 0.0f, 5.2f},
                        {3.6f, 0.0f, 3.6f},
                        {0.0f, 0.0f, 9.0f}};
  for (const Vec3& spot : trees) {
    GameObject& tree = GameObject::Create("Tree");
    // The trunk and crown are placed relative to this point: the trunk runs from -1.0, just under
    // the lawn's face at -0.95, up to 0.4, and the crown starts at 0.15, so the two overlap.
    tree.transform().SetPosition(spot);
    AddPart("Trunk", meshes::Cylinder(0.12f, 1.4f, 12, true), Lit(Color(0.45f, 0.30f, 0.20f), 0.1f),
            Vec3(0.0f, -0.3f, 0.0f), &tree.transform());
    AddPart("Crown", meshes::Sphere(0.75f, 24, 16), Lit(Color(0.30f, 0.58f, 0.30f), 0.1f),
            Vec3(0.0f, 0.9f, 0.0f), &tree.transform());
  }
  for (int i = 0; i < 7; ++i) {
    // The angles run from 0 to 5.4 radians, short of a full turn (about 6.28), so the last flower
    // does not land on the first. The ring is an ellipse reaching 1.9 along x and 0.9 along z from
    // its centre at z = 1.8.
    const float a = 0.9f * static_cast<float>(i);
    AddPart("Flower", meshes::Sphere(0.07f, 10, 8),
            Lit(i % 2 == 0 ? Color(1.0f, 0.75f, 0.85f) : Color(1.0f, 0.93f, 0.45f), 0.2f),
            Vec3(1.9f * std::cos(a), -0.9f, 1.8f + 0.9f * std::sin(a)));
  }
}

}  // namespace

void RegisterEnvironmentScenes() {
  SceneManager::RegisterScene(std::string(kDuskEnvironment), BuildDusk);
  SceneManager::RegisterScene(std::string(kMorningEnvironment), BuildMorning);
}

}  // namespace cw::content::bundle
