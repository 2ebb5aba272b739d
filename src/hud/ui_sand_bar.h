#pragma once
// The mold bar of the sand level.

#include "hud/ui_choose_bar_control.h"
#include "hud/ui_sand_choose.h"

namespace cw {

class UiSandBar final : public UiChooseBarControl<MoldType, UiSandChoose> {
  CW_COMPONENT(UiSandBar)

 public:
  UiSandBar() = default;
  UiSandBar(const UiSandBar&) = default;
};

}  // namespace cw
