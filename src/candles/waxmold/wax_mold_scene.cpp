/*
 * Sets up a room, a session and a HUD around the sand manager so that one wax-mold level can be
 * played by itself. Registration only stores a builder; the environment switches are read when
 * that builder runs. The builder configures the session first and instantiates the sand manager
 * under the same object afterwards.
 */
#include "candles/waxmold/wax_mold_scene.h"

#include <cstdlib>
#include <string>

#include "candles/waxmold/wax_auto_player.h"
#include "candles/waxmold/wax_dev_session.h"
#include "candles/waxmold/wax_levels.h"
#include "candles/waxmold/wax_shaders.h"
#include "common/scene_kit.h"
#include "platform/camrig/camrig.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/render/render.h"
#include "services/publisher/publisher_settings.h"

namespace cw::content {
namespace {

// An unset variable and an empty one both give an empty string, so callers cannot tell them apart.
// The null test matters because a std::string must not be built from a null pointer.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr ? std::string(v) : std::string();
}

// Compares the name with each MoldType in turn, letter case included. An unset or unknown name
// falls through to Dumbbell.
MoldType MoldFromEnv() {
  const std::string name = Env("CW_WAXMOLD_MOLD");
  for (int i = 0; i < kMoldTypeCount; ++i) {
    if (MoldTypeName(static_cast<MoldType>(i)) == name) return static_cast<MoldType>(i);
  }
  return MoldType::Dumbbell;
}

void BuildRoom() {
  RenderSettings::SetSkyGradient(Color(0.99f, 0.86f, 0.78f), Color(0.98f, 0.76f, 0.7f),
                                 Color(0.9f, 0.66f, 0.6f));
  RenderSettings::SetAmbientLight(Color(0.36f, 0.32f, 0.36f));
  GameObject& camera = GameObject::Create("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().SetPosition({0.0f, 8.0f, -6.5f});
  camera.transform().LookAt(Vec3(0.0f));
  camera.AddComponent<Camera>().fieldOfView = 50.0f;
  camera.AddComponent<CameraBrain>().SetDefaultBlendTime(1.0f);
  GameObject& sun = GameObject::Create("Sun");
  sun.transform().SetEulerAngles({55.0f, -25.0f, 0.0f});
  Light& light = sun.AddComponent<Light>();
  light.type = LightType::Directional;
  light.color = Color(1.0f, 0.95f, 0.88f, 1);
  light.intensity = 0.95f;
  // A yaw of 150 against the sun's -25 is 175 degrees round, so this weaker, bluish light reaches
  // sides the sun leaves dark.
  GameObject& fill = GameObject::Create("Fill");
  fill.transform().SetEulerAngles({20.0f, 150.0f, 0.0f});
  Light& f = fill.AddComponent<Light>();
  f.type = LightType::Directional;
  f.color = Color(0.75f, 0.8f, 1.0f, 1);
  f.intensity = 0.35f;
}

}  // namespace

void RegisterWaxMoldScene() {
  // Registered ahead of the scene, so the wax shaders are known by the time the builder runs.
  RegisterWaxShaders();
  SceneManager::RegisterScene(std::string(kWaxMoldScene), [] {
    BuildRoom();
    // The session answers the level's own advertisements at once; so do the HUD's.
    vorn::PublisherSettings::Current().adsMode = vorn::AdsMode::Instant;
    GameObject& level = GameObject::Create("Wax Level");
    auto& session = level.AddComponent<WaxDevSession>();
    session.mold = MoldFromEnv();
    const std::string lv = Env("CW_WAXMOLD_LEVEL");
    // atoi gives 0 for text that is not a number, so such a value selects level 0, not the default
    // 1.
    session.level = lv.empty() ? 1 : std::atoi(lv.c_str());
    session.PickColors();
    MakeLevelHud();
    SandManager().Instantiate(&level.transform());
    // Only the exact text "1" turns the player on; "true" or "01" does not.
    if (Env("CW_WAXMOLD_AUTOPLAY") == "1") level.AddComponent<WaxAutoPlayer>();
  });
}

}  // namespace cw::content
