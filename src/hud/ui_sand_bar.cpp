#include "hud/ui_sand_bar.h"

namespace cw {

CW_REGISTER_COMPONENT(UiSandBar);

}  // namespace cw
