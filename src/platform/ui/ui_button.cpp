/*
 * Tracks whether a button is held, runs its click listeners and keeps its graphic's tint in step
 * with its state. Pointer callbacks go through SetPressed or Invoke, and both ask IsInteractable
 * first. The tint is worked out afresh from current state rather than stored.
 */
#include "platform/ui/ui_button.h"

#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_rect.h"

namespace cw {

CW_REGISTER_COMPONENT(Button);

// A copy starts unpressed and without listeners.
Button::Button(const Button& other)
    : UiComponent(other),
      IPointerDownHandler(other),
      IPointerUpHandler(other),
      IPointerClickHandler(other),
      onClick(other.onClick),
      interactable(other.interactable),
      transition(other.transition),
      colors(other.colors),
      pressedScale(other.pressedScale),
      targetGraphic(other.targetGraphic) {}

// Can be null when no graphic is assigned and the object has none.
Graphic* Button::target() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return gameObject().GetComponent<Graphic>();
}

bool Button::IsInteractable() const {
  if (!interactable || !IsAlive() || !isActiveAndEnabled()) return false;
  return GroupsAllowInteraction(gameObject());
}

bool Button::Invoke() {
  if (!IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

float Button::visualScale() const {
  return transition == Transition::Scale && pressed_ ? pressedScale : 1.0f;
}

void Button::OnPointerDown(const PointerEventData&) {
  SetPressed(IsInteractable());
}

void Button::OnPointerUp(const PointerEventData&) {
  SetPressed(false);
}

void Button::OnPointerClick(const PointerEventData&) {
  Invoke();
}

void Button::SetPressed(bool pressed) {
  // Checked again here because a held button may have been disabled since the press began.
  pressed_ = pressed && IsInteractable();
  RefreshTint();
}

void Button::RefreshTint() {
  Graphic* g = target();
  if (g == nullptr) return;
  if (transition != Transition::ColorTint) {
    // White clears a tint left over from before `transition` was changed.
    g->SetTransitionTint(Color::white());
    return;
  }
  Color c = colors.normalColor;
  // Disabled wins over pressed.
  if (!IsInteractable()) {
    c = colors.disabledColor;
  } else if (pressed_) {
    c = colors.pressedColor;
  }
  g->SetTransitionTint(c * colors.colorMultiplier);
}

void Button::OnEnable() {
  RectTransform::Of(gameObject());
  RefreshTint();
}

// Interactability can change through a CanvasGroup at any time; the tint follows.
void Button::LateUpdate() {
  RefreshTint();
}

// Without this reset the button would come back pressed when enabled again.
void Button::OnDisable() {
  pressed_ = false;
  if (Graphic* g = target(); g != nullptr && g->IsAlive()) g->SetTransitionTint(Color::white());
}

}  // namespace cw
