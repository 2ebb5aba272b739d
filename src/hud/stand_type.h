/*
 * Defines the stand values and their names; the name table is indexed by the enum's number, so
 * both must keep the same order.
 */
#pragma once
// The stands a finished candle can be shown on.

#include <array>
#include <string_view>

namespace cw {

enum class StandType {
  None = 0,
  Stand1 = 1,
  Stand2 = 2,
  Stand3 = 3,
  Stand4 = 4,
  Stand5 = 5,
  Stand6 = 6,
  Stand7 = 7,
  Stand8 = 8,
  Stand9 = 9,
  Stand10 = 10,
};
// Counts None as well, hence 11 for ten stands; it must grow with the enum.
inline constexpr int kStandTypeCount = 11;

inline std::string_view ToString(StandType value) {
  static constexpr std::array<std::string_view, kStandTypeCount> kNames = {
      "None",   "Stand1", "Stand2", "Stand3", "Stand4", "Stand5",
      "Stand6", "Stand7", "Stand8", "Stand9", "Stand10"};
  const int i = static_cast<int>(value);
  // A number outside 0..10 gives an empty view instead of a read past the table.
  return i >= 0 && i < kStandTypeCount ? kNames[static_cast<std::size_t>(i)] : std::string_view();
}

}  // namespace cw
