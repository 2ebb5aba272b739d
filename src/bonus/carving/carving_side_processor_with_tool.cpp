/*
 * Replaces the base frame so that the knife follows the calculator's value both ways while the
 * carved progress only grows. Preparation brings the knife to the start point, and its travel time
 * is what the candle waits for.
 */
#include "bonus/carving/carving_side_processor_with_tool.h"

#include <algorithm>

#include "platform/tween/tween.h"

namespace cw {

float CarvingSideProcessorWithTool::Initialize() {
  CarvingSideProcessor::Initialize();
  return BringToolToStart();
}

float CarvingSideProcessorWithTool::BringToolToStart() {
  if (!tool || !toolStartPosition) return 0.0f;
  const Vec3 start = toolStartPosition->transform().position();
  if (glm::distance(tool->transform().position(), start) <= 0.01f) return 0.0f;
  DOMove(tool->transform(), start, 1.0f).SetEase(Ease::InOutSine);
  return 1.0f;
}

void CarvingSideProcessorWithTool::PlayFrame() {
  HandleTapHold();
  speedCalculator.Step();
  const float value = speedCalculator.CurrentValue();
  // Carved to 0.6 and let go, a value falling to 0.2 moves only the knife; the items stay at 0.6
  // until the value passes it again.
  if (value > CurrentProgress) {
    CurrentProgress = value;
    SetAllItemsToRatio(CurrentProgress);
    EndIfEnded();
  }
  SetKnifeToPosition(value);
}

void CarvingSideProcessorWithTool::OnTapUp() {
  // Done before the base call, which clears Clicked.
  if (Clicked && IsPlaying) speedCalculator.targetValue = 0.0f;
  CarvingSideProcessor::OnTapUp();
}

Vec3 CarvingSideProcessorWithTool::GetKnifePosition(float ratio) const {
  // Without both end points the knife keeps its place.
  if (!toolStartPosition || !toolEndPosition) return tool ? tool->transform().position() : Vec3(0);
  const Vec3 a = toolStartPosition->transform().position();
  const Vec3 b = toolEndPosition->transform().position();
  return a + std::clamp(ratio, 0.0f, 1.0f) * (b - a);
}

void CarvingSideProcessorWithTool::SetKnifeToPosition(float ratio) {
  if (tool) tool->transform().SetPosition(GetKnifePosition(ratio));
}

CW_REGISTER_COMPONENT(CarvingSideProcessorWithTool);

}  // namespace cw
