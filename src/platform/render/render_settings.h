#pragma once
// Scene-wide lighting and atmosphere: ambient light, fog, the sky that cameras with
// CameraClearFlags::Skybox draw behind everything, exposure and tone mapping, glow and shadow
// strength. The values belong to the current world (a
// new world starts with the defaults); without a world the setters do nothing.

#include "platform/base/mathf.h"

namespace cw {

enum class ToneMapping {
  None,    // linear light clipped at 1 (tests that check exact colours)
  Filmic,  // see FilmicToneMap in color_space.h
};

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
  // Linear light is multiplied by the exposure, then tone mapped.
  ToneMapping toneMapping = ToneMapping::Filmic;
  float exposure = 1.0f;
  // Glow: light above the threshold (after exposure and the tone map, so 0..1) spreads
  // around, times the intensity (0 turns it off for the scene).
  float bloomThreshold = 0.95f;
  float bloomIntensity = 0.7f;
  // How soft the main directional light's shadow is (0 leaves it out for the scene), and how
  // dark it gets (1: only ambient light in the shadow).
  float shadowStrength = 0.85f;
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

  static ToneMapping toneMapping();
  static void SetToneMapping(ToneMapping mapping);
  static float exposure();
  static void SetExposure(float exposure);  // negative values read as 0
  static float bloomThreshold();
  static float bloomIntensity();
  static void SetBloom(float threshold, float intensity);  // negative values read as 0
  static float shadowStrength();
  static void SetShadowStrength(float strength);  // clamped to 0..1

  // All of it at once (the render system reads this).
  static RenderSettingsState state();
  static void SetState(const RenderSettingsState& state);
};

}  // namespace cw
