#pragma once
// Value types of the wax-mold level: the mold shapes, decoration kinds, stands, the colours a
// level asks for and the score a finished candle hands to the level session.

#include <array>
#include <string>
#include <string_view>

#include "common/mold_type.h"
#include "hud/decoration_type.h"
#include "hud/stand_type.h"
#include "hud/stars_ui_data.h"
#include "levelflow/level_types.h"
#include "platform/base/mathf.h"

namespace cw {

// The mold, decoration and stand kinds are the HUD's (its bars offer them).
std::string_view MoldTypeName(MoldType type);
std::string_view DecorationTypeName(DecorationType type);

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
  // The record the level controller takes with the win.
  StarsUiData ToStarsUiData() const { return StarsUiData(decorations, colors, creativity); }
};

}  // namespace cw
