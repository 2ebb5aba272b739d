#pragma once
// Where the shaping game finds its authored data: the level list and the current level
// (stored counter "CandleShaping_Level"), the blank mesh of each cross-section and the layer
// sets. The shipped data is built on first use; tests may put their own in place.

#include <optional>

#include "candles/shaping/shaping_types.h"

namespace cw {

class CandleShapingLevelManager {
 public:
  static constexpr const char* kLevelKey = "CandleShaping_Level";

  static CandleShapingLevelManager& Instance();

  CandleShapingLevelDataHolder levelDataHolder;

  // The stored counter (0 when unset).
  int GetLevel() const;
  // The level at the counter, wrapping around the list (a negative counter wraps too); none,
  // logged, for an empty list.
  std::optional<CandleShapingLevelData> GetLevelData() const;
  // Stores GetLevel() + 1; false (logged) when it could not be stored.
  bool ProgressLevel() const;
};

class CandleShapingMeshTypeProvider {
 public:
  static CandleShapingMeshTypeProvider& Instance();

  CandleShapingMeshTypeDataHolder holder;
  // The entry of that shape type, or none.
  const CandleShapingMeshTypeData* Get(CandleShapingShapeType shapeType) const;
};

class CandleLayersDataProvider {
 public:
  static CandleLayersDataProvider& Instance();
  CandleLayersDataHolder holder;
};

}  // namespace cw
