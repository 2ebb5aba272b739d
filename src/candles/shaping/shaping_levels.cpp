/*
 * Builds the fixed content of the shaping game: the blanks, the levels carved from them, the wax
 * layer sets and the pot colours. The blanks have to come first, because a level's target mesh is
 * made from the blank of its shape and that blank's layout, with a radius function from the recipe
 * table applied.
 */
#include "candles/shaping/shaping_levels.h"

#include <algorithm>
#include <cmath>

#include "candles/shaping/blank_mesh.h"
#include "platform/base/log.h"

namespace cw {
namespace {

// Rises from 0 at a to 1 at b, levelling off at both ends. The two must differ, since their
// difference is the divisor.
float Smoothstep(float a, float b, float x) {
  const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

struct LevelRecipe {
  CandleShapingShapeType shape;
  int layers;
  TargetProfile profile;
};

// The order here is the order of the levels. For u from 0 to 1 the radii stay between 0.48 and
// 0.92.
std::vector<LevelRecipe> Recipes() {
  return {
      {CandleShapingShapeType::Circle, 3,
       [](float u) { return 0.55f + 0.3f * std::pow(std::sin(kPi * u), 2.0f); }},
      {CandleShapingShapeType::Hexagon, 3,
       [](float u) { return 0.52f + 0.3f * std::abs(std::sin(2.0f * kPi * u)); }},
      {CandleShapingShapeType::Star, 4, [](float u) { return 0.92f - 0.4f * u; }},
      {CandleShapingShapeType::Flower, 3, [](float u) { return 0.9f - 0.38f * std::sin(kPi * u); }},
      {CandleShapingShapeType::Gear, 4,
       [](float u) {
         // Two eased steps: the radius is 0.9 up to u = 0.28, 0.68 from 0.38 to 0.62, and 0.48
         // from 0.72 on.
         return 0.9f - 0.22f * Smoothstep(0.28f, 0.38f, u) - 0.2f * Smoothstep(0.62f, 0.72f, u);
       }},
      {CandleShapingShapeType::SquarePlusCircle, 5,
       [](float u) { return 0.7f + 0.18f * std::cos(6.0f * kPi * u); }},
  };
}

}  // namespace

CandleShapingMeshTypeDataHolder ShippedBlankMeshes() {
  CandleShapingMeshTypeDataHolder holder;
  for (int i = 0; i < kCandleShapingShapeTypeCount; ++i) {
    // The cast relies on the shape values running from 0 up to the count without gaps.
    const auto type = static_cast<CandleShapingShapeType>(i);
    BlankMesh blank = BuildBlank(type);
    holder.candleShapingMeshTypeData.push_back({type, blank.mesh, blank.layout});
  }
  return holder;
}

CandleShapingLevelDataHolder ShippedShapingLevels(const CandleShapingMeshTypeDataHolder& blanks) {
  CandleShapingLevelDataHolder holder;
  for (const LevelRecipe& recipe : Recipes()) {
    const CandleShapingMeshTypeData* entry = blanks.Get(recipe.shape);
    if (entry == nullptr || !entry->mesh) {
      Debug::LogError("Shaping levels: no blank for " + std::string(ShapeTypeName(recipe.shape)));
      // A missing blank drops just its own level, and the later levels move up one index.
      continue;
    }
    CandleShapingLevelData level;
    level.shapeType = recipe.shape;
    level.targetLayer = recipe.layers;
    level.toCompareMesh = BuildTarget(BlankMesh{entry->mesh, entry->layout}, recipe.profile);
    holder.levelData.push_back(std::move(level));
  }
  return holder;
}

CandleLayersDataHolder ShippedLayerSets() {
  CandleLayersDataHolder holder;
  holder.candleLayersData.push_back(
      {"Sunset", {ColorType::Yellow, ColorType::Orange, ColorType::Red}});
  holder.candleLayersData.push_back(
      {"Sea", {ColorType::GreenBlue, ColorType::Blue, ColorType::DarkBlue}});
  holder.candleLayersData.push_back(
      {"Berry", {ColorType::Pink, ColorType::Purple, ColorType::Purple2, ColorType::Red}});
  return holder;
}

std::vector<ColorType> ShippedPotColors() {
  return {ColorType::Red,  ColorType::Orange, ColorType::Yellow, ColorType::Green,
          ColorType::Blue, ColorType::Purple, ColorType::Pink};
}

}  // namespace cw
