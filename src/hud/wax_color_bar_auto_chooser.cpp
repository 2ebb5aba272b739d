/*
 * Chooses the starting colour: the level's first request wins, and the bar's own options are the
 * fallback, also when the level requests none.
 */
#include "hud/wax_color_bar_auto_chooser.h"

#include "hud/hud_level.h"

namespace cw {

CW_REGISTER_COMPONENT(WaxColorBarAutoChooser);

std::optional<ColorData> WaxColorBarAutoChooser::GetFirstSelection() const {
  const HudLevel* level = HudSession::Current();
  if (level != nullptr && !level->requestedColors.empty()) {
    // White is only a filler here, not the catalogue colour; colorType carries the choice.
    return ColorData{level->requestedColors.front(), Color::white()};
  }
  // No bar or no options yields nullopt, so callers must handle having no selection.
  if (!chooseBarControl) return std::nullopt;
  const auto values = chooseBarControl->GetAllOption();
  if (values.empty()) return std::nullopt;
  return values.front();
}

}  // namespace cw
