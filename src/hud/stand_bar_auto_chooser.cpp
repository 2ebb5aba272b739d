/*
 * Answers with the first value the stand bar lists, or nullopt when the bar reference is empty or
 * the bar has no options.
 */
#include "hud/stand_bar_auto_chooser.h"

namespace cw {

CW_REGISTER_COMPONENT(StandBarAutoChooser);

std::optional<StandType> StandBarAutoChooser::GetFirstSelection() const {
  if (!chooseBarControl) return std::nullopt;
  const auto values = chooseBarControl->GetAllOption();
  if (values.empty()) return std::nullopt;
  return values.front();
}

}  // namespace cw
