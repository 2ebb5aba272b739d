#pragma once
// The framework's button element: a UI element whose OnClick runs when the
// pointer clicks its object. When the object also has an engine Button, clicks
// only count while that button is interactable.

#include "framework/ui/ui_element.h"
#include "platform/core/ref.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_callbacks.h"

namespace cw::qel::ui {

class UIButton : public UIElement, public IPointerClickHandler {
  CW_COMPONENT(UIButton, "Qel_UIComponents_UIButton")

 public:
  UIButton() = default;
  // A copy takes the button of its own object when created.
  UIButton(const UIButton& other) : UIElement(other), IPointerClickHandler(other) {}

  // The engine button on the same object, taken when created (may be empty).
  Ref<Button> button;

  virtual void OnClick() {}
  void OnPointerClick(const PointerEventData& data) override;

 protected:
  void Awake() override;
};

}  // namespace cw::qel::ui
