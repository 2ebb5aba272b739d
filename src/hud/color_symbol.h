#pragma once
// The symbol each wax colour carries when the player turns colour symbols on: one distinct
// glyph per colour type, the same on every swatch, bubble and aim that shows that colour.

#include <string_view>

#include "hud/color_type.h"
#include "platform/base/mathf.h"

namespace cw {

// UTF-8, one glyph of the UI font.
std::string_view ColorSymbol(ColorType type);
// Ink that reads on a swatch of `background`: dark on light wax, light on dark wax.
Color SymbolInk(const Color& background);

}  // namespace cw
