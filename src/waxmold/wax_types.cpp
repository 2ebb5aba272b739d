#include "waxmold/wax_types.h"

#include <algorithm>

namespace cw {

std::string_view MoldTypeName(MoldType type) {
  static constexpr std::array<std::string_view, kMoldTypeCount> kNames = {
      "Dumbbell", "Fries", "AmongAs", "Like", "Knife",  "Covid",     "Coke",  "Ok",
      "Phone",    "Smoke", "Wood",    "Squid", "Fennix", "Volverine", "Quorl", "PinePhone"};
  const int i = static_cast<int>(type);
  return i >= 0 && i < kMoldTypeCount ? kNames[static_cast<std::size_t>(i)] : "Unknown";
}

std::string_view DecorationTypeName(DecorationType type) {
  static constexpr std::array<std::string_view, kDecorationTypeCount> kNames = {
      "Emojis", "Butterfly", "Flowers", "Gummy", "Stars"};
  const int i = static_cast<int>(type);
  return i >= 0 && i < kDecorationTypeCount ? kNames[static_cast<std::size_t>(i)] : "Unknown";
}

float WaxScore::ShownCreativity() const { return std::clamp(creativity + 50.0f, 0.0f, 100.0f); }

int WaxScore::Stars() const {
  int stars = 0;
  if (decorations >= 100.0f) ++stars;
  if (colors >= 100.0f) ++stars;
  if (ShownCreativity() >= 100.0f) ++stars;
  return stars;
}

}  // namespace cw
