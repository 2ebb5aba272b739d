/*
 * Registers the stand bar as a component; its members are in the header.
 */
#include "hud/ui_stand_choose_bar.h"

namespace cw {

CW_REGISTER_COMPONENT(UIStandChooseBar);

}  // namespace cw
