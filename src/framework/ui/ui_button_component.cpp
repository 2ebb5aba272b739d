#include "framework/ui/ui_button_component.h"

namespace cw {

CW_REGISTER_COMPONENT(Qel_UIComponents_UIButton);

void Qel_UIComponents_UIButton::Awake() {
  button = GetComponent<Button>();
}

void Qel_UIComponents_UIButton::OnPointerClick(const PointerEventData&) {
  if (button && !button->IsInteractable()) return;
  OnClick();
}

}  // namespace cw
