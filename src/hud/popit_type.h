/*
 * Defines the pop-it shapes and their names, with the numeric value serving as the index into the
 * name table.
 */
#pragma once
// The pop-it toy shapes.

#include <array>
#include <string_view>

namespace cw {

enum class PopitType {
  Heart = 0,
  IceCream = 1,
  JuiceCan = 2,
  Owl = 3,
  PineappleFinal = 4,
  Duck = 5,
  Popsicle = 6,
  Mickey = 7,
  Unicorn = 8,
};
inline constexpr int kPopitTypeCount = 9;

inline std::string_view ToString(PopitType value) {
  // Keep the names in enumerator order; Duck is 5 and so must stay the sixth entry.
  static constexpr std::array<std::string_view, kPopitTypeCount> kNames = {
      "Heart", "IceCream", "JuiceCan", "Owl",    "PineappleFinal",
      "Duck",  "Popsicle", "Mickey",   "Unicorn"};
  const int i = static_cast<int>(value);
  return i >= 0 && i < kPopitTypeCount ? kNames[static_cast<std::size_t>(i)] : std::string_view();
}

}  // namespace cw
