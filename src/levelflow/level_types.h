#pragma once
// The level types, the VIP mark and the molds. A type is played only when its kind is
// registered (levelflow/level_kind.h); the values are data (stored and sent) and never change.

#include <string>

#include "common/mold_type.h"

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

// The registered kind's name ("WaxMoldCandle"), as placement names use it; "LevelType <n>"
// for a type with no kind.
std::string LevelTypeName(LevelType type);

}  // namespace cw
