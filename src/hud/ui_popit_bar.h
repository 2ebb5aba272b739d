#pragma once
// The shape bar of the pop-it level.

#include "hud/ui_choose_bar_control.h"
#include "hud/ui_popit_choose.h"

namespace cw {

class UiPopitBar final : public UiChooseBarControl<PopitType, UiPopitChoose> {
  CW_COMPONENT(UiPopitBar)

 public:
  UiPopitBar() = default;
  UiPopitBar(const UiPopitBar&) = default;
};

}  // namespace cw
