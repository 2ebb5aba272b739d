/*
 * Registers the option and builds its unlock key, which stays the same when SetOption changes the
 * stand.
 */
#include "hud/ui_stand_choose_item.h"

namespace cw {

CW_REGISTER_COMPONENT(UIStandChooseItem);

std::string UIStandChooseItem::GetEventName() const {
  return "Stand" + gameObject().name();
}

}  // namespace cw
