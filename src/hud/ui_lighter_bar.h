/*
 * Binds the generic choice bar to UiLighterChoose options, whose value is a template pointer; it
 * adds no state of its own.
 */
#pragma once
// The lighter bar.

#include "hud/ui_choose_bar_control.h"
#include "hud/ui_lighter_choose.h"

namespace cw {

class UiLighterBar final : public UiChooseBarControl<const Template*, UiLighterChoose> {
  CW_COMPONENT(UiLighterBar)

 public:
  UiLighterBar() = default;
  UiLighterBar(const UiLighterBar&) = default;
};

}  // namespace cw
