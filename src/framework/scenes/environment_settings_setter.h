#pragma once
// Placed in an environment scene: at its execution time it sets the world's fog
// and sky to the environment's look. The engine has one fog kind (exponential
// squared) and draws its sky from colours, so the sky is given as colours.

#include "framework/state/time_based_executor.h"
#include "platform/base/mathf.h"
#include "platform/render/render_settings.h"

namespace cw::qel::scenes {

struct SkyLook {
  SkyMode mode = SkyMode::Gradient;
  Color color{0.45f, 0.62f, 0.85f, 1.0f};  // SolidColor
  Color top{0.32f, 0.52f, 0.84f, 1.0f};    // Gradient
  Color horizon{0.78f, 0.84f, 0.90f, 1.0f};
  Color bottom{0.35f, 0.33f, 0.31f, 1.0f};
};

class EnvironmentSettingsSetter : public qel::execute::TimeBasedExecutor {
  CW_COMPONENT(EnvironmentSettingsSetter, "Qel_SceneManagement_EnvironmentSettingsSetter")

 public:
  EnvironmentSettingsSetter() = default;
  EnvironmentSettingsSetter(const EnvironmentSettingsSetter&) = default;

  bool fog = false;
  float fogDensity = 0.01f;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  bool changeSkybox = false;
  SkyLook skybox;

  void Execute() override;
};

}  // namespace cw::qel::scenes
