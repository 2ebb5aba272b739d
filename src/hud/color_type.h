#pragma once
// The wax colours of the catalogue.

#include <optional>
#include <string_view>

namespace cw {

enum class ColorType {
  White = 0,
  Black = 1,
  Orange = 2,
  Red = 3,
  Yellow = 4,
  Green = 5,
  Blue = 6,
  DarkBlue = 7,
  Purple = 8,
  Pink = 9,
  GreenBlue = 10,
  Brown = 11,
  Purple2 = 12,
  Purple3 = 13,
  Set1_1 = 14,
  Set1_2 = 15,
  Set1_3 = 16,
  Set1_4 = 17,
  Set2_1 = 18,
  Set2_2 = 19,
  Set2_3 = 20,
  Set2_4 = 21,
  Set3_1 = 22,
  Set3_2 = 23,
  Set3_3 = 24,
  Set3_4 = 25,
  Set3_5 = 26,
  Set4_1 = 27,
  Set4_2 = 28,
  Set4_3 = 29,
  Set4_4 = 30,
};
inline constexpr int kColorTypeCount = 31;

std::string_view ToString(ColorType type);
// The type of a name as ToString writes it; none for an unknown name.
std::optional<ColorType> ColorTypeFromName(std::string_view name);

}  // namespace cw
