/*
 * Defines the decoration kinds and their names, with the numeric value serving as the index into
 * the name table.
 */
#pragma once
// The kinds of decoration shaken onto a candle.

#include <array>
#include <string_view>

namespace cw {

enum class DecorationType {
  Emojis = 0,
  Butterfly = 1,
  Flowers = 2,
  Gummy = 3,
  Stars = 4,
};
inline constexpr int kDecorationTypeCount = 5;

inline std::string_view ToString(DecorationType value) {
  static constexpr std::array<std::string_view, kDecorationTypeCount> kNames = {
      "Emojis", "Butterfly", "Flowers", "Gummy", "Stars"};
  // The range check covers integers cast to the enum: 5 or -1 gives an empty name instead of
  // reading outside the table.
  const int i = static_cast<int>(value);
  return i >= 0 && i < kDecorationTypeCount ? kNames[static_cast<std::size_t>(i)]
                                            : std::string_view();
}

}  // namespace cw
