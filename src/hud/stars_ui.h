#pragma once
// The end screen's three score bars (decorations, creativity, colours): they
// fill one after the other and chime at 100.

#include "hud/bar_with_star_in_the_end.h"
#include "hud/stars_ui_data.h"
#include "platform/tween/tween.h"

namespace cw {

class StarsUI final : public Component {
  CW_COMPONENT(StarsUI)

 public:
  StarsUI() = default;
  StarsUI(const StarsUI& other) : Component(other) {}

  Ref<BarWithStarInTheEnd> Decorations;
  Ref<BarWithStarInTheEnd> Creativity;
  Ref<BarWithStarInTheEnd> Colors;

  // Scores outside 0..100 are clamped and a score that is not a number counts
  // as 0 (with a warning).
  void SetTheStars(const StarsUiData& data);

  // A score as the bars show it.
  static float Clamped(float score);

 private:
  Tween Fill(Ref<BarWithStarInTheEnd> bar, float value);
  Sequence sequence_;
};

}  // namespace cw
