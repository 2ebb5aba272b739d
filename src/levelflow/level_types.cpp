/*
 * Gives each level type the text name that GameManager puts into ad placements and photo requests,
 * and tests whether a raw number lies in the range 0 to 6.
 */
#include "levelflow/level_types.h"

namespace cw {

std::string LevelTypeName(LevelType type) {
  switch (type) {
    case LevelType::WaxMoldCandle: return "WaxMoldCandle";
    case LevelType::HotWaterCandle: return "HotWaterCandle";
    case LevelType::RollCandle: return "RollCandle";
    case LevelType::CandleRunner: return "CandleRunner";
    case LevelType::DipCandle: return "DipCandle";
    case LevelType::Popit: return "Popit";
    case LevelType::CandleShaping: return "CandleShaping";
  }
  return "Unknown";
}

bool IsLevelType(int value) {
  return value >= 0 && value <= 6;
}

}  // namespace cw
