/*
 * Drags the tool with the pointer: a press stores the pointer and tool positions, and while the
 * button is held the tool is placed at that start plus the scaled pointer movement, clamped to its
 * ranges.
 */
#include "bonus/smoothing/candle_move_system.h"

#include <algorithm>

#include "platform/core/input.h"
#include "platform/core/screen.h"

namespace cw {

void CandleMoveSystem::ManageControl() {
  const Vec3 pointer = Input::mousePosition();
  if (Input::GetMouseButtonDown(0)) {
    clicked_ = true;
    pressedPos_ = actualPos_ = pointer;
    initialPos_ = transform().position();
  }
  if (clicked_ && Input::GetMouseButton(0)) {
    actualPos_ = pointer;
    const float width = std::max(static_cast<float>(Screen::width()), 1.0f);
    const float height = std::max(static_cast<float>(Screen::height()), 1.0f);
    Vec3 p = transform().position();
    // With a speed of 4 on a screen 1000 pixels wide, a drag of 250 pixels gives 250 / (1000 / 4)
    // = 1 world unit.
    p.x = std::clamp(initialPos_.x + (pointer.x - pressedPos_.x) / (width / xMoveSpeed), minMaxX.x,
                     minMaxX.y);
    p.y = std::clamp(initialPos_.y + (pointer.y - pressedPos_.y) / (height / yMoveSpeed), minMaxY.x,
                     minMaxY.y);
    transform().SetPosition(p);
  }
  if (Input::GetMouseButtonUp(0)) clicked_ = false;
}

CW_REGISTER_COMPONENT(CandleMoveSystem);

}  // namespace cw
