/*
 * Names the shape and chisel enums and looks up mesh and layer records by a linear search in which
 * the first match wins.
 */
#include "candles/shaping/shaping_types.h"

namespace cw {

std::string_view ShapeTypeName(CandleShapingShapeType type) noexcept {
  switch (type) {
    case CandleShapingShapeType::Circle:
      return "Circle";
    case CandleShapingShapeType::Star:
      return "Star";
    case CandleShapingShapeType::Hexagon:
      return "Hexagon";
    case CandleShapingShapeType::SquarePlusCircle:
      return "SquarePlusCircle";
    case CandleShapingShapeType::Gear:
      return "Gear";
    case CandleShapingShapeType::Flower:
      return "Flower";
  }
  // Reached only by a value outside the enumerators, such as a cast integer; the switch has no
  // default.
  return "Unknown";
}

std::string_view ChiselTypeName(ChiselType type) noexcept {
  switch (type) {
    case ChiselType::None:
      return "None";
    case ChiselType::Flush:
      return "Flush";
    case ChiselType::Spike:
      return "Spike";
    case ChiselType::Round:
      return "Round";
  }
  return "Unknown";
}

const CandleShapingMeshTypeData* CandleShapingMeshTypeDataHolder::Get(
    CandleShapingShapeType type) const {
  for (const auto& entry : candleShapingMeshTypeData) {
    // The pointer aims into the vector, so adding or removing entries can leave it dangling.
    if (entry.shapeType == type) return &entry;
  }
  return nullptr;
}

const CandleLayersData* CandleLayersDataHolder::Get(std::string_view id) const {
  for (const auto& entry : candleLayersData) {
    if (entry.layersID == id) return &entry;
  }
  // An unknown id gives null, which callers must check before use.
  return nullptr;
}

}  // namespace cw
