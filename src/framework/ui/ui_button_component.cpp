/*
 * Passes a pointer click on to OnClick unless the object's engine Button is not interactable.
 */
#include "framework/ui/ui_button_component.h"

namespace cw::qel::ui {

CW_REGISTER_COMPONENT(UIButton);

void UIButton::Awake() {
  button = GetComponent<Button>();
}

void UIButton::OnPointerClick(const PointerEventData&) {
  if (button && !button->IsInteractable()) return;
  OnClick();
}

}  // namespace cw::qel::ui
