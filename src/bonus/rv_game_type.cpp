/*
 * Turns a bonus game type into its name and tells whether a raw number is one of the games.
 */
#include "bonus/rv_game_type.h"

namespace cw {

std::string_view RVGameTypeName(RVGameType type) {
  switch (type) {
    case RVGameType::None:
      return "None";
    case RVGameType::Blowing:
      return "Blowing";
    case RVGameType::Smoothing:
      return "Smoothing";
    case RVGameType::CarvingSwipe:
      return "CarvingSwipe";
    case RVGameType::Melting:
      return "Melting";
  }
  return {};
}

bool IsRVGameType(int value) {
  // The range test relies on the games being numbered without gaps from Blowing to Melting.
  return value >= static_cast<int>(RVGameType::Blowing) &&
         value <= static_cast<int>(RVGameType::Melting);
}

}  // namespace cw
