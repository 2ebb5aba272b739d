/*
 * Adds a one-second turn of the candle to the knife side's preparation, changing only its yaw.
 */
#include "bonus/carving/carving_side_with_rotate_and_tool.h"

#include <algorithm>

#include "platform/tween/tween.h"

namespace cw {

float CarvingSideWithRotateAndTool::Initialize() {
  float wait = 0.0f;
  if (candle) {
    Vec3 euler = candle->transform().eulerAngles();
    euler.y = targetRotation;
    DORotate(candle->transform(), euler, 1.0f).SetEase(Ease::InOutSine);
    wait = 1.0f;
  }
  // Turn and knife move together, so the longer time counts, not the sum.
  return std::max(wait, CarvingSideProcessorWithTool::Initialize());
}

CW_REGISTER_COMPONENT(CarvingSideWithRotateAndTool);

}  // namespace cw
