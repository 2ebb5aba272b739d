#pragma once
// The hot-water levels: the six candle templates (Type1 .. Type6) with their pot, poses,
// pads, lighter and photo camera, and the shipped bend targets.

#include <vector>

#include "candles/hotwater/hot_water_types.h"
#include "platform/core/scene.h"

namespace cw::content {

const Template& HotWaterLevel(HotWaterLevelType type);
std::vector<const Template*> HotWaterLevels();
// The shipped hot-water levels in play order (one record per level).
const std::vector<HotWaterCandleData>& HotWaterLevelsData();

}  // namespace cw::content
