/*
 * Registers the option and prefixes its object name with "Lighter", which keeps its unlock key
 * apart from other bars' keys.
 */
#include "hud/ui_lighter_choose.h"

namespace cw {

CW_REGISTER_COMPONENT(UiLighterChoose);

std::string UiLighterChoose::GetEventName() const {
  return "Lighter" + gameObject().name();
}

}  // namespace cw
