#pragma once
// Scene-wide lighting and atmosphere: ambient light, fog and the sky that cameras with
// CameraClearFlags::Skybox draw behind everything. The values belong to the current world (a
// new world starts with the defaults); without a world the setters do nothing.

#include "platform/base/mathf.h"

namespace cw {

enum class SkyMode {
  SolidColor,  // the whole sky is skyColor
  Gradient,    // skyTopColor overhead, skyHorizonColor at the horizon, skyBottomColor below
};

struct RenderSettingsState {
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  // Exponential squared fog: visibility = exp(-(density * distance)^2).
  float fogDensity = 0.01f;
  Color ambientLight{0.21f, 0.23f, 0.26f, 1.0f};
  SkyMode skyMode = SkyMode::Gradient;
  Color skyColor{0.45f, 0.62f, 0.85f, 1.0f};
  Color skyTopColor{0.32f, 0.52f, 0.84f, 1.0f};
  Color skyHorizonColor{0.78f, 0.84f, 0.90f, 1.0f};
  Color skyBottomColor{0.35f, 0.33f, 0.31f, 1.0f};
};

class RenderSettings {
 public:
  static bool fog();
  static void SetFog(bool on);
  static Color fogColor();
  static void SetFogColor(Color c);
  static float fogDensity();
  static void SetFogDensity(float density);  // negative values read as 0
  static Color ambientLight();
  static void SetAmbientLight(Color c);
  static SkyMode skyMode();
  static void SetSkyMode(SkyMode mode);
  static Color skyColor();
  static void SetSkyColor(Color c);
  // Sets the three gradient colours and switches to SkyMode::Gradient.
  static void SetSkyGradient(Color top, Color horizon, Color bottom);
  static Color skyTopColor();
  static Color skyHorizonColor();
  static Color skyBottomColor();

  // All of it at once (the render system reads this).
  static RenderSettingsState state();
  static void SetState(const RenderSettingsState& state);
};

}  // namespace cw
