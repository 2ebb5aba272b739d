#pragma once
// The shaping game's small types: cross-section shapes, chisel kinds, level records and the
// layer sets.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "candles/shaping/blank_layout.h"
#include "hud/color_type.h"

namespace cw {

class Mesh;

enum class CandleShapingShapeType {
  Circle = 0,
  Star = 1,
  Hexagon = 2,
  SquarePlusCircle = 3,
  Gear = 4,
  Flower = 5
};
inline constexpr int kCandleShapingShapeTypeCount = 6;
std::string_view ShapeTypeName(CandleShapingShapeType type) noexcept;

enum class ChiselType { None = 0, Flush = 1, Spike = 2, Round = 3 };
std::string_view ChiselTypeName(ChiselType type) noexcept;

struct CandleShapingLevelData {
  CandleShapingShapeType shapeType = CandleShapingShapeType::Circle;
  // The target the carving is compared with (same vertex layout as the shape's blank).
  std::shared_ptr<Mesh> toCompareMesh;
  // Wax layers to dip; a level asking for fewer than one gets one.
  int targetLayer = 3;

  int TargetLayers() const noexcept { return targetLayer < 1 ? 1 : targetLayer; }
};

struct CandleShapingLevelDataHolder {
  std::vector<CandleShapingLevelData> levelData;
};

struct CandleShapingMeshTypeData {
  CandleShapingShapeType shapeType = CandleShapingShapeType::Circle;
  std::shared_ptr<Mesh> mesh;
  BlankLayout layout;
};

struct CandleShapingMeshTypeDataHolder {
  std::vector<CandleShapingMeshTypeData> candleShapingMeshTypeData;
  // The first entry of that shape type, or none.
  const CandleShapingMeshTypeData* Get(CandleShapingShapeType type) const;
};

struct CandleLayersData {
  std::string layersID;
  std::vector<ColorType> colorTypes;
};

struct CandleLayersDataHolder {
  std::vector<CandleLayersData> candleLayersData;
  // The first entry with that id, or none.
  const CandleLayersData* Get(std::string_view id) const;
};

}  // namespace cw
