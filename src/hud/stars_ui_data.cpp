/*
 * Builds the score record; a creativity of 30 is stored as 80, and one of 50 or more becomes 100.
 */
#include "hud/stars_ui_data.h"

#include <algorithm>

namespace cw {

StarsUiData::StarsUiData(float decorations, float colors, float creativity)
    : Decorations(decorations),
      Colors(colors),
      Creativity(std::clamp(creativity + 50.0f, 0.0f, 100.0f)) {
  // Counts the stored members, so creativity is compared with its bonus included.
  NumberOfStars = (Decorations == 100.0f) + (Colors == 100.0f) + (Creativity == 100.0f);
}

}  // namespace cw
