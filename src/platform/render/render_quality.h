#pragma once
// Quality levels: which of the costly drawing features are on. The level is the player's (or
// the command line's) choice for the whole process and is stored as a setting; each feature
// can also be switched on its own (tests and the benchmark do).

#include <optional>
#include <string_view>

namespace cw {

enum class QualityLevel { Low, Medium, High };

struct RenderFeatures {
  // Screen passes draw into a scene buffer that a resolve pass copies to the screen (the glow
  // and the edge filter need it); without it they draw straight to the screen.
  bool sceneBuffer = true;
  bool shadows = true;
  int shadowMapSize = 1024;  // texels per side
  int shadowTaps = 4;        // 1: one filtered tap (hard edge), 4 or 9: softer
  bool bloom = true;
  // Meshes with at least this many vertices light per vertex where their shader can (dense
  // grids: far fewer vertices than pixels, and no highlight small enough to miss); 0: never.
  int vertexLightingFrom = 2048;
  // Point and spot lights one draw takes (the strongest that reach it; at most 4).
  int localLightsPerDraw = 4;
  int msaaSamples = 0;  // 0: no multisampling of the scene buffer
  bool fxaa = false;    // edge smoothing in the resolve pass
  // The screen's 3D passes draw at this share of the screen's resolution (the scene buffer is
  // smaller and the resolve pass scales it up); the UI is always drawn at full resolution.
  float sceneScale = 1.0f;
};

class RenderQuality {
 public:
  // The setting's key and its stored values ("low", "medium", "high").
  static constexpr const char* kSettingKey = "render.quality";

  static RenderFeatures FeaturesFor(QualityLevel level);
  static std::optional<QualityLevel> Parse(std::string_view name);
  static const char* Name(QualityLevel level);

  static QualityLevel level();
  // Sets the level and its features; `store` writes it to the settings as well.
  static void SetLevel(QualityLevel level, bool store = false);
  // The stored level (Medium when none is stored or it cannot be read), applied.
  static void LoadStored();

  static const RenderFeatures& features();
  static void SetFeatures(const RenderFeatures& features);
};

}  // namespace cw
