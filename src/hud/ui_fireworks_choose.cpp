/*
 * Registers the option and builds its unlock key from its object name, so renaming the object
 * loses a stored unlock.
 */
#include "hud/ui_fireworks_choose.h"

namespace cw {

CW_REGISTER_COMPONENT(UiFireworksChoose);

std::string UiFireworksChoose::GetEventName() const {
  return "Fireworks" + gameObject().name();
}

}  // namespace cw
