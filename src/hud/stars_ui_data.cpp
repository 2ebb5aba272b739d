/*
 * Builds a level's score and counts its stars after creativity is shifted and clamped.
 */
#include "hud/stars_ui_data.h"

#include <algorithm>

namespace cw {

StarsUiData::StarsUiData(float decorations, float colors, float creativity)
    : Decorations(decorations),
      Colors(colors),
      Creativity(std::clamp(creativity + 50.0f, 0.0f, 100.0f)) {
  NumberOfStars = (Decorations == 100.0f) + (Colors == 100.0f) + (Creativity == 100.0f);
}

StarsUiData StarsUiData::ForCourseStars(int stars) {
  const float decorations = stars < 2 ? 80.0f : 100.0f;
  const float colours = stars < 3 ? 95.0f : 100.0f;
  // One star gives 97.5 here; the constructor's extra 50 clamps it to 100, so NumberOfStars is 1.
  return StarsUiData(decorations, colours, (decorations + colours) / 2.0f + 10.0f);
}

}  // namespace cw
