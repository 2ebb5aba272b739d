/*
 * Each answer is read from the live HUD at the call, nothing being kept; a missing guide means no
 * prompt, a missing bar no point.
 */
#include "hud/hud_course_view.h"

#include "hud/bars_control.h"
#include "hud/guide_script.h"

namespace cw {

bool HudCourseView::promptShown() const {
  const GuideScript* guide = GuideScript::Instance();
  return guide != nullptr && guide->InstructionsShown();
}

std::optional<Vec2> HudCourseView::fireworkPoint() const {
  BarsControl* bars = BarsControl::Instance();
  const UiFireworksBar* bar = bars != nullptr ? bars->UIFireworksBar() : nullptr;
  return bar != nullptr ? bar->RestingFirstOptionCentre() : std::nullopt;
}

}  // namespace cw
