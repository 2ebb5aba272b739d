#pragma once
// A button that asks for the current progression (the level flow loads it).

#include "framework/ui/ui_button_component.h"

namespace cw {

class Qel_UIComponents_LoadCurrentProgressionButton : public Qel_UIComponents_UIButton {
  CW_COMPONENT(Qel_UIComponents_LoadCurrentProgressionButton)

 public:
  Qel_UIComponents_LoadCurrentProgressionButton() = default;
  Qel_UIComponents_LoadCurrentProgressionButton(
      const Qel_UIComponents_LoadCurrentProgressionButton&) = default;

  void OnClick() override;
};

}  // namespace cw
