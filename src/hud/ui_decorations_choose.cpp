/*
 * Builds the option's event name from its object's name: an object called Star gives
 * DecorationsStar.
 */
#include "hud/ui_decorations_choose.h"

namespace cw {

CW_REGISTER_COMPONENT(UiDecorationsChoose);

std::string UiDecorationsChoose::GetEventName() const {
  return "Decorations" + gameObject().name();
}

}  // namespace cw
