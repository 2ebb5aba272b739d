#pragma once
// Value types of the wax-mold level: the mold shapes, decoration kinds, stands, the colours a
// level asks for and the score a finished candle hands to the level session.

#include <array>
#include <string>
#include <string_view>

#include "platform/base/mathf.h"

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
inline constexpr int kMoldTypeCount = 16;
std::string_view MoldTypeName(MoldType type);

enum class SpecialLevels { Default = 0, RV = 1 };

enum class DecorationType { Emojis = 0, Butterfly = 1, Flowers = 2, Gummy = 3, Stars = 4 };
inline constexpr int kDecorationTypeCount = 5;
std::string_view DecorationTypeName(DecorationType type);

enum class StandType {
  None = 0,
  Stand1,
  Stand2,
  Stand3,
  Stand4,
  Stand5,
  Stand6,
  Stand7,
  Stand8,
  Stand9,
  Stand10
};

// One wax colour of the catalogue: matched by its type, drawn with its colour.
struct WaxColor {
  int colorType = 0;
  Color color = Color::white();
  std::string name;
};

// The three scores of a finished candle (0..100 each) and the stars they give: the record the
// level session receives with the win.
struct WaxScore {
  float decorations = 0.0f;
  float colors = 0.0f;
  float creativity = 0.0f;
  // Creativity gets 50 on top and is kept in 0..100; one star per score of 100.
  int Stars() const;
  float ShownCreativity() const;
};

}  // namespace cw
