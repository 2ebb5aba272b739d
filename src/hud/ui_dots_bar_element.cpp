/*
 * Registers UiDotsBarElement as a component; its behaviour is inline in the header.
 */
#include "hud/ui_dots_bar_element.h"

namespace cw {

CW_REGISTER_COMPONENT(UiDotsBarElement);

}  // namespace cw
