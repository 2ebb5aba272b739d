#pragma once
// The shipped shaping content: the blank of every cross-section, the levels (cross-section,
// target profile, layers to dip) and the layer sets.

#include "candles/shaping/shaping_types.h"

namespace cw {

CandleShapingMeshTypeDataHolder ShippedBlankMeshes();
CandleShapingLevelDataHolder ShippedShapingLevels(const CandleShapingMeshTypeDataHolder& blanks);
CandleLayersDataHolder ShippedLayerSets();
// The colours of the wax pots on the dipping carousel, left to right.
std::vector<ColorType> ShippedPotColors();

}  // namespace cw
