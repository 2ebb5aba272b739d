#pragma once
// Lets the player drag a row of options sideways inside its masked window.
// While a drag is under way the options do not take the release as a click.

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/ui/ui_callbacks.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_rect.h"

namespace cw {

class OptionRowScroller final : public Component, public IDragHandler {
  CW_COMPONENT(OptionRowScroller)

 public:
  OptionRowScroller() = default;
  OptionRowScroller(const OptionRowScroller& other) : Component(other), IDragHandler(other) {}

  // The row (pivot on its left edge) and the group that blocks clicks while dragging.
  Ref<RectTransform> content;
  Ref<CanvasGroup> contentGroup;
  // Screen pixels a press may travel and still count as a tap.
  float tapSlop = 12.0f;

  void OnDrag(const PointerEventData& data) override;
  // Back to the row's start (the first option visible).
  void ScrollToStart();

 protected:
  void LateUpdate() override;

 private:
  float MinX() const;
  float lastX_ = 0.0f;
  bool dragging_ = false;
};

}  // namespace cw
