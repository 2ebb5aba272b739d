/*
 * Maps a level type to its text name, which the player puts in the name of the final picture.
 */
#include "candles/hotwater/hot_water_types.h"

namespace cw {

std::string_view HotWaterLevelTypeName(HotWaterLevelType type) {
  switch (type) {
    case HotWaterLevelType::Type1:
      return "Type1";
    case HotWaterLevelType::Type2:
      return "Type2";
    case HotWaterLevelType::Type3:
      return "Type3";
    case HotWaterLevelType::Type4:
      return "Type4";
    case HotWaterLevelType::Type5:
      return "Type5";
    case HotWaterLevelType::Type6:
      return "Type6";
  }
  // Reached when a cast number matches no enumerator, such as 6.
  return "Type1";
}

}  // namespace cw
