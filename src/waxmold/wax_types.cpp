/*
 * Turns the three scores of a finished candle into stars and takes type names from `ToString`.
 */
#include "waxmold/wax_types.h"

#include <algorithm>

namespace cw {

std::string_view MoldTypeName(MoldType type) { return ToString(type); }

std::string_view DecorationTypeName(DecorationType type) { return ToString(type); }

float WaxScore::ShownCreativity() const { return std::clamp(creativity + 50.0f, 0.0f, 100.0f); }

// Decorations 100, colors 80 and creativity 50 give two stars, as 50 + 50 reaches 100.
int WaxScore::Stars() const {
  int stars = 0;
  if (decorations >= 100.0f) ++stars;
  if (colors >= 100.0f) ++stars;
  if (ShownCreativity() >= 100.0f) ++stars;
  return stars;
}

}  // namespace cw
