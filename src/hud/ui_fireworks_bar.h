/*
 * Binds the generic choice bar to UiFireworksChoose options, whose value is a template pointer;
 * selection logic is inherited, nothing is added here.
 */
#pragma once
// The fireworks bar.

#include "hud/ui_choose_bar_control.h"
#include "hud/ui_fireworks_choose.h"

namespace cw {

class UiFireworksBar final : public UiChooseBarControl<const Template*, UiFireworksChoose> {
  CW_COMPONENT(UiFireworksBar)

 public:
  UiFireworksBar() = default;
  UiFireworksBar(const UiFireworksBar&) = default;
};

}  // namespace cw
