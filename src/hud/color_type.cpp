/*
 * Converts wax colours to their names and back through one table, where an entry's position is the
 * colour's numeric value.
 */
#include "hud/color_type.h"

#include <array>

namespace cw {
namespace {

// Keep this in enumerator order: swapping two entries would swap the names of two colours in both
// directions.
constexpr std::array<std::string_view, kColorTypeCount> kNames = {
    "White",  "Black",  "Orange",    "Red",    "Yellow",  "Green",   "Blue",   "DarkBlue",
    "Purple", "Pink",   "GreenBlue", "Brown",  "Purple2", "Purple3", "Set1_1", "Set1_2",
    "Set1_3", "Set1_4", "Set2_1",    "Set2_2", "Set2_3",  "Set2_4",  "Set3_1", "Set3_2",
    "Set3_3", "Set3_4", "Set3_5",    "Set4_1", "Set4_2",  "Set4_3",  "Set4_4"};

}  // namespace

std::string_view ToString(ColorType type) {
  const int i = static_cast<int>(type);
  return i >= 0 && i < kColorTypeCount ? kNames[static_cast<std::size_t>(i)] : std::string_view();
}

// The match is exact and case-sensitive: "Red" gives value 3, "red" gives none.
std::optional<ColorType> ColorTypeFromName(std::string_view name) {
  for (int i = 0; i < kColorTypeCount; ++i) {
    if (kNames[static_cast<std::size_t>(i)] == name) return static_cast<ColorType>(i);
  }
  return std::nullopt;
}

}  // namespace cw
