/*
 * Reports the first value the decorations bar offers, or none when the bar is unset or has no
 * options.
 */
#include "hud/decorations_auto_choose_bar.h"

namespace cw {

CW_REGISTER_COMPONENT(DecorationsAutoChooseBar);

std::optional<DecorationType> DecorationsAutoChooseBar::GetFirstSelection() const {
  if (!chooseBarControl) return std::nullopt;
  const auto values = chooseBarControl->GetAllOption();
  if (values.empty()) return std::nullopt;
  return values.front();
}

}  // namespace cw
