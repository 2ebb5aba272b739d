#include "hud/ui_lighter_bar.h"

namespace cw {

CW_REGISTER_COMPONENT(UiLighterBar);

}  // namespace cw
