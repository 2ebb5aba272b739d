#pragma once
// A value between a minimum and a maximum shown as a bar filled that far, with
// an optional handle at the end of the fill. Pressing or dragging along the
// slider's rect sets the value from the pointer when it is interactable.
//
// The fill and the handle are placed by their anchors in their parents' rects:
// the fill stretches from the slider's start to the value, the handle sits at
// the value. Build() makes the usual tree (background, fill area with fill,
// handle area with handle) from the built-in sprites.

#include <string>

#include "platform/core/ref.h"
#include "platform/ui/ui_callbacks.h"
#include "platform/ui/ui_rect.h"

namespace cw {

class Image;

class Slider final : public Component, public IPointerDownHandler, public IDragHandler {
  CW_COMPONENT(Slider)

 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Slider() = default;
  Slider(const Slider&) = default;

  // A slider under `parent` with a background, a fill and a handle.
  static Slider& Build(std::string name, Transform* parent, Vec2 size);

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  bool interactable = true;
  // Called with the new value whenever it changes.
  UiEvent<float> onValueChanged;

  float value() const noexcept { return value_; }
  // Clamped to the range (and rounded with wholeNumbers); listeners hear a change.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // The value as 0..1 of the range (0 when the range is empty).
  float normalizedValue() const;
  void SetNormalizedValue(float normalized);

  float minValue() const noexcept { return min_; }
  float maxValue() const noexcept { return max_; }
  void SetMinValue(float min);
  void SetMaxValue(float max);
  bool wholeNumbers() const noexcept { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);
  Direction direction() const noexcept { return direction_; }
  void SetDirection(Direction direction);

  // Own flag, active and enabled, and every CanvasGroup above allows interaction.
  bool IsInteractable() const;

  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;

 protected:
  void OnEnable() override;

 private:
  float Constrain(float value) const;
  void Set(float value, bool notify);
  // Keeps the value inside a changed range or rounding rule.
  void Refit();
  void UpdateVisuals();
  void SetFromPointer(Vec2 screenPoint);
  int axis() const noexcept;
  bool reversed() const noexcept;

  float min_ = 0.0f;
  float max_ = 1.0f;
  float value_ = 0.0f;
  bool wholeNumbers_ = false;
  Direction direction_ = Direction::LeftToRight;
};

}  // namespace cw
