#pragma once
// A button that asks for the current progression (the level flow loads it).

#include "framework/ui/ui_button_component.h"

namespace cw::qel::ui {

class LoadCurrentProgressionButton : public UIButton {
  CW_COMPONENT(LoadCurrentProgressionButton, "Qel_UIComponents_LoadCurrentProgressionButton")

 public:
  LoadCurrentProgressionButton() = default;
  LoadCurrentProgressionButton(const LoadCurrentProgressionButton&) = default;

  void OnClick() override;
};

}  // namespace cw::qel::ui
