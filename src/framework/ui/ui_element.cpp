#include "framework/ui/ui_element.h"

namespace cw {

CW_REGISTER_COMPONENT(Qel_UISystem_UIElement);

}  // namespace cw
