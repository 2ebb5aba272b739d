#pragma once
// The stand bar, with the button that confirms the chosen stand.

#include "hud/stand_type.h"
#include "hud/ui_choose_bar_control.h"
#include "hud/ui_stand_choose_item.h"
#include "platform/ui/ui_button.h"

namespace cw {

class UIStandChooseBar final : public UiChooseBarControl<StandType, UIStandChooseItem> {
  CW_COMPONENT(UIStandChooseBar)

 public:
  UIStandChooseBar() = default;
  UIStandChooseBar(const UIStandChooseBar& other) : UiChooseBarControl(other) {}

  Ref<Button> okButton;
};

}  // namespace cw
