/*
 * Registers the option and builds its unlock key from the object name, not from the mold value.
 */
#include "hud/ui_sand_choose.h"

namespace cw {

CW_REGISTER_COMPONENT(UiSandChoose);

std::string UiSandChoose::GetEventName() const {
  return "ChooseSandMold" + gameObject().name();
}

}  // namespace cw
