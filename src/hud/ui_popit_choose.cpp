/*
 * Registers the option and builds its unlock key; options with the same object name would share
 * one unlock.
 */
#include "hud/ui_popit_choose.h"

namespace cw {

CW_REGISTER_COMPONENT(UiPopitChoose);

std::string UiPopitChoose::GetEventName() const {
  return "ChoosePopitMold" + gameObject().name();
}

}  // namespace cw
