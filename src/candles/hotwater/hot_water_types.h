#pragma once
// Value types of the hot-water level: its steps and the six candle templates (the bend targets
// of a level are its HotWaterCandleData).

#include <string_view>

#include "levelflow/level_records.h"

namespace cw {

// The steps of a hot-water level. None is a wait in which the frame does nothing.
enum class GameStep {
  Start = 0,
  Color = 1,
  HotWater = 2,
  Shape = 3,
  Lighter = 4,
  None = 5,
  Stand = 6
};

// Which candle template a level uses (Type1 is CandleScriptType1, ...).
enum class HotWaterLevelType { Type1 = 0, Type2 = 1, Type3 = 2, Type4 = 3, Type5 = 4, Type6 = 5 };
inline constexpr int kHotWaterLevelTypeCount = 6;

std::string_view HotWaterLevelTypeName(HotWaterLevelType type);

}  // namespace cw
