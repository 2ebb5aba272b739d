#include "hud/color_symbol.h"

#include <array>

namespace cw {
namespace {

// In the order of ColorType. Solid, simple shapes first (the everyday colours), so the
// symbols players meet most stay readable at the smallest swatch.
constexpr std::array<std::string_view, kColorTypeCount> kSymbols = {
    "\u25CB",  // White: ring
    "\u25CF",  // Black: disc
    "\u25B2",  // Orange: triangle
    "\u25A0",  // Red: square
    "\u2605",  // Yellow: star
    "\u2663",  // Green: club
    "\u25C6",  // Blue: diamond
    "\u25BC",  // DarkBlue: triangle down
    "\u2660",  // Purple: spade
    "\u2665",  // Pink: heart
    "\u271A",  // GreenBlue: cross
    "\u2302",  // Brown: house
    "\u263E",  // Purple2: moon
    "\u2716",  // Purple3: saltire
    "\u2600",  // Set1_1: sun
    "\u266A",  // Set1_2: note
    "\u2691",  // Set1_3: flag
    "\u273F",  // Set1_4: flower
    "\u2744",  // Set2_1: snowflake
    "\u2601",  // Set2_2: cloud
    "\u2693",  // Set2_3: anchor
    "\u2726",  // Set2_4: four-pointed star
    "\u2602",  // Set3_1: umbrella
    "\u26A1",  // Set3_2: bolt
    "\u2618",  // Set3_3: shamrock
    "\u2708",  // Set3_4: plane
    "\u265E",  // Set3_5: knight
    "\u263A",  // Set4_1: smile
    "\u2702",  // Set4_2: scissors
    "\u25D0",  // Set4_3: half disc
    "\u2666",  // Set4_4: small diamond
};

}  // namespace

std::string_view ColorSymbol(ColorType type) {
  const int i = static_cast<int>(type);
  return i >= 0 && i < kColorTypeCount ? kSymbols[static_cast<std::size_t>(i)] : "?";
}

Color SymbolInk(const Color& background) {
  const float luma = 0.2126f * background.r + 0.7152f * background.g + 0.0722f * background.b;
  return luma > 0.55f ? Color(0.18f, 0.14f, 0.16f, 0.9f) : Color(1.0f, 1.0f, 1.0f, 0.95f);
}

}  // namespace cw
