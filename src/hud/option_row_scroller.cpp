/*
 * Moves the row with the pointer once a press has travelled past the tap limit, keeping it between
 * MinX and 0. The row's group is not interactable from that moment until LateUpdate finds no
 * button or touch held.
 */
#include "hud/option_row_scroller.h"

#include <algorithm>
#include <cmath>

#include "platform/core/input.h"

namespace cw {

CW_REGISTER_COMPONENT(OptionRowScroller);

float OptionRowScroller::MinX() const {
  const RectTransform* window = GetComponent<RectTransform>();
  if (!content || window == nullptr) return 0.0f;
  // A window of 600 and a row of 1000 allow -400; a row that fits gives 0, so it cannot move.
  return std::min(0.0f, window->rect().width - content->rect().width);
}

void OptionRowScroller::OnDrag(const PointerEventData& data) {
  if (!content) return;
  if (!dragging_) {
    if (std::fabs(data.position.x - data.pressPosition.x) < tapSlop) return;
    dragging_ = true;
    // Starting from the press point makes the first move include the distance already travelled.
    lastX_ = data.pressPosition.x;
    if (contentGroup) contentGroup->interactable = false;
  }
  const Canvas* canvas = content->canvas();
  const float scale = canvas != nullptr ? canvas->scale() : 1.0f;
  Vec2 p = content->anchoredPosition();
  // Dividing by the canvas scale turns screen pixels into canvas units: 30 pixels at scale 2 move
  // the row by 15.
  p.x = std::clamp(p.x + (data.position.x - lastX_) / scale, MinX(), 0.0f);
  lastX_ = data.position.x;
  content->SetAnchoredPosition(p);
}

void OptionRowScroller::LateUpdate() {
  // The release of a drag is not a tap: clicks come back a frame after it.
  if (dragging_ && !Input::GetMouseButton(0) && Input::touchCount() == 0) {
    dragging_ = false;
    if (contentGroup) contentGroup->interactable = true;
  }
}

void OptionRowScroller::ScrollToStart() {
  if (!content) return;
  Vec2 p = content->anchoredPosition();
  p.x = 0.0f;
  content->SetAnchoredPosition(p);
}

}  // namespace cw
