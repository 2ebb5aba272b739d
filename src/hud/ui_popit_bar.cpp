#include "hud/ui_popit_bar.h"

namespace cw {

CW_REGISTER_COMPONENT(UiPopitBar);

}  // namespace cw
