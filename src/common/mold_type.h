/*
 * Numbers the molds from 0 without gaps, so a value doubles as an index into the name table.
 */
#pragma once
// The molds pressed into the sand (the shape of a wax-mold candle).

#include <array>
#include <string_view>

namespace cw {

enum class MoldType {
  Dumbbell = 0,
  Fries = 1,
  AmongAs = 2,
  Like = 3,
  Knife = 4,
  Covid = 5,
  Coke = 6,
  Ok = 7,
  Phone = 8,
  Smoke = 9,
  Wood = 10,
  Squid = 11,
  Fennix = 12,
  Volverine = 13,
  Quorl = 14,
  PinePhone = 15,
};
// Keep this equal to the number of enumerators: it sizes the name table and bounds the lookup in
// ToString.
inline constexpr int kMoldTypeCount = 16;

inline std::string_view ToString(MoldType value) {
  static constexpr std::array<std::string_view, kMoldTypeCount> kNames = {
      "Dumbbell", "Fries", "AmongAs", "Like",  "Knife",  "Covid",     "Coke",  "Ok",
      "Phone",    "Smoke", "Wood",    "Squid", "Fennix", "Volverine", "Quorl", "PinePhone"};
  const int i = static_cast<int>(value);
  // A number cast from outside the range gives an empty view.
  return i >= 0 && i < kMoldTypeCount ? kNames[static_cast<std::size_t>(i)] : std::string_view();
}

}  // namespace cw
