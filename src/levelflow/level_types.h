#pragma once
// The kinds of levels, the VIP mark and the molds.

#include <string>

#include "hud/mold_type.h"

namespace cw {

enum class LevelType {
  WaxMoldCandle = 0,
  HotWaterCandle = 1,
  RollCandle = 2,
  CandleRunner = 3,
  DipCandle = 4,
  Popit = 5,
  CandleShaping = 6,
};

enum class SpecialLevels { Default = 0, RV = 1 };

// The enumerator's name ("WaxMoldCandle"), as placement names use it.
std::string LevelTypeName(LevelType type);
// False for a value outside the enumeration.
bool IsLevelType(int value);

}  // namespace cw
