/*
 * Copies the component's look into the global RenderSettings, fog and sky independently; a cleared
 * flag leaves that half as it was set before.
 */
#include "framework/scenes/environment_settings_setter.h"

namespace cw::qel::scenes {

CW_REGISTER_COMPONENT(EnvironmentSettingsSetter);

void EnvironmentSettingsSetter::Execute() {
  if (fog) {
    RenderSettings::SetFog(true);
    RenderSettings::SetFogDensity(fogDensity);
    RenderSettings::SetFogColor(fogColor);
  }
  if (changeSkybox) {
    RenderSettings::SetSkyColor(skybox.color);
    RenderSettings::SetSkyGradient(skybox.top, skybox.horizon, skybox.bottom);
    RenderSettings::SetSkyMode(skybox.mode);
  }
}

}  // namespace cw::qel::scenes
