#include "hud/ui_fireworks_bar.h"

namespace cw {

CW_REGISTER_COMPONENT(UiFireworksBar);

}  // namespace cw
