#include "platform/render/render_quality.h"

#include <string>

#include "platform/base/log.h"
#include "platform/io/settings.h"

namespace cw {
namespace {

QualityLevel gLevel = QualityLevel::Medium;
RenderFeatures gFeatures = RenderQuality::FeaturesFor(QualityLevel::Medium);

}  // namespace

RenderFeatures RenderQuality::FeaturesFor(QualityLevel level) {
  RenderFeatures f;
  switch (level) {
    case QualityLevel::Low:
      f.sceneBuffer = false;
      f.shadows = false;
      f.bloom = false;
      f.shadowTaps = 1;
      // Each light is a loop turn for every pixel: the two strongest carry most of the picture.
      f.localLightsPerDraw = 2;
      f.msaaSamples = 0;
      f.fxaa = false;
      break;
    case QualityLevel::Medium:
      f.shadows = true;
      // Drawing the map is most of what shadows cost on the software rasteriser (a 1024 map
      // took about as long again as the lookups); 4-tap filtering keeps 512 texels soft.
      f.shadowMapSize = 512;
      f.shadowTaps = 4;
      f.bloom = true;
      // Edges are smoothed by the filter in the resolve pass: on the software rasteriser it
      // costs a fifth to a third more per frame, four samples nearly twice as much.
      f.msaaSamples = 0;
      f.fxaa = true;
      break;
    case QualityLevel::High:
      f.shadows = true;
      f.shadowMapSize = 2048;
      f.shadowTaps = 9;
      f.vertexLightingFrom = 0;
      f.bloom = true;
      f.msaaSamples = 0;
      f.fxaa = true;
      break;
  }
  return f;
}

std::optional<QualityLevel> RenderQuality::Parse(std::string_view name) {
  if (name == "low") return QualityLevel::Low;
  if (name == "medium") return QualityLevel::Medium;
  if (name == "high") return QualityLevel::High;
  return std::nullopt;
}

const char* RenderQuality::Name(QualityLevel level) {
  switch (level) {
    case QualityLevel::Low:
      return "low";
    case QualityLevel::Medium:
      return "medium";
    case QualityLevel::High:
      return "high";
  }
  return "medium";
}

QualityLevel RenderQuality::level() {
  return gLevel;
}

void RenderQuality::SetLevel(QualityLevel level, bool store) {
  gLevel = level;
  gFeatures = FeaturesFor(level);
  if (store) {
    PlayerPrefs::SetString(kSettingKey, Name(level));
    PlayerPrefs::Save();
  }
}

void RenderQuality::LoadStored() {
  const std::string stored = PlayerPrefs::GetString(kSettingKey, "medium");
  const std::optional<QualityLevel> level = Parse(stored);
  if (!level) {
    Debug::LogWarning("RenderQuality: unknown stored quality '" + stored + "'; using medium");
  }
  SetLevel(level.value_or(QualityLevel::Medium));
}

const RenderFeatures& RenderQuality::features() {
  return gFeatures;
}

void RenderQuality::SetFeatures(const RenderFeatures& features) {
  gFeatures = features;
}

}  // namespace cw
