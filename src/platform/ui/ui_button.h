#pragma once
// A tappable control. The click fires when the pointer goes up over the button
// it went down on. While held down over it the button shows pressed: its target
// graphic is tinted (ColorTint) or the button's object is drawn smaller (Scale).
// A button that is not interactable (its own flag or a CanvasGroup above it)
// shows the disabled tint and does not click, but still takes the pointer, so
// nothing behind it reacts either.

#include "platform/core/ref.h"
#include "platform/ui/ui_callbacks.h"
#include "platform/ui/ui_component.h"
#include "platform/ui/ui_graphic.h"

namespace cw {

class Button final : public UiComponent,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
  CW_COMPONENT(Button)

 public:
  UiKind uiKind() const noexcept override { return UiKind::Button; }

  enum class Transition { None, ColorTint, Scale };
  struct ColorBlock {
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
  };

  Button() = default;
  Button(const Button& other);

  UiEvent<> onClick;
  bool interactable = true;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  // Scale of the button's object while pressed, with Transition::Scale.
  float pressedScale = 0.92f;
  // The graphic the tint applies to; empty: the Graphic on the button's object.
  Ref<Graphic> targetGraphic;

  // Clicks as a tap would: listeners run only when the button is active and
  // interactable. Returns whether they ran.
  bool Invoke();
  // Own flag, active and enabled, and every CanvasGroup above allows interaction.
  bool IsInteractable() const;
  // Held down with the pointer over it.
  bool isPressed() const noexcept { return pressed_; }
  // The scale to draw the button's object at (pressedScale while pressed with Scale).
  float visualScale() const;

  Graphic* target() const;

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerClick(const PointerEventData& data) override;

  // Called by the event system while a press on this button is held.
  void SetPressed(bool pressed);

 protected:
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void RefreshTint();

  bool pressed_ = false;
};

}  // namespace cw
