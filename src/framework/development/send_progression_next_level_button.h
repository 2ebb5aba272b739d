#pragma once
// A development button that completes one progression step: it first asks for
// the current progression to be loaded again (the framework game manager
// unloads the tracked scenes and starts loading the current core), then counts
// the step, so the core is chosen before the step while the core's scenes,
// created on a later frame, pick their environment and level with the counters
// already advanced.

#include "framework/ui/ui_button_component.h"

namespace cw::qel::development {

class SendProgressionNextLevelButton : public qel::ui::UIButton {
  CW_COMPONENT(SendProgressionNextLevelButton, "Qel_Development_SendProgressionNextLevelButton")

 public:
  SendProgressionNextLevelButton() = default;
  SendProgressionNextLevelButton(const SendProgressionNextLevelButton&) = default;

  void OnClick() override;
};

}  // namespace cw::qel::development
