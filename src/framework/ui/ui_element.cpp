/*
 * Registers the id-carrying element that other widgets derive from.
 */
#include "framework/ui/ui_element.h"

namespace cw::qel::ui {

CW_REGISTER_COMPONENT(UIElement);

}  // namespace cw::qel::ui
