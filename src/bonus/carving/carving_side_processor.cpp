/*
 * Turns holding into progress: taps set Clicked, and while the side plays each frame raises the
 * calculator's target if Clicked is set, steps the calculator and passes its value to the carving
 * items. Initialize comes first; IsPlaying is then set by the candle.
 */
#include "bonus/carving/carving_side_processor.h"

#include <cmath>

#include "bonus/carving/carving_processor_item.h"
#include "platform/core/time.h"

namespace cw {

float CarvingSideProcessor::Initialize() {
  speedCalculator.clamp = true;
  speedCalculator.clampMin = 0.0f;
  speedCalculator.clampMax = 1.0f;
  speedCalculator.Init(speedCalculator.targetValue);
  for (CarvingProcessorItem* item :
       gameObject().GetComponentsInChildren<CarvingProcessorItem>(true))
    item->OnStart();
  return 0.0f;
}

void CarvingSideProcessor::Update() {
  if (IsPlaying) PlayFrame();
}

void CarvingSideProcessor::PlayFrame() {
  HandleTapHold();
  speedCalculator.Step();
  CurrentProgress = speedCalculator.CurrentValue();
  SetAllItemsToRatio(CurrentProgress);
  EndIfEnded();
}

void CarvingSideProcessor::HandleTapHold() {
  // Only the target moves here, and the progress follows through Step(). At carvingSpeed 0.5,
  // holding for 2 seconds adds 1.
  if (Clicked) speedCalculator.targetValue += Time::deltaTime() * carvingSpeed;
}

void CarvingSideProcessor::OnTap() {
  if (IsPlaying) Clicked = true;
}

void CarvingSideProcessor::OnTapHold() {
  // A finger already down when the side starts carves on without a new tap.
  if (IsPlaying && !Clicked) OnTap();
}

void CarvingSideProcessor::OnTapUp() {
  if (!Clicked) return;
  Clicked = false;
  EndIfEnded();
}

void CarvingSideProcessor::EndIfEnded() {
  // A progress of 0.995 ends the side, 0.98 does not.
  if (IsPlaying && std::abs(CurrentProgress - 1.0f) <= 0.01f) MakeEnd();
}

void CarvingSideProcessor::MakeEnd() {
  if (_isEndedBefore) return;
  // Set before the items and listeners are called, so a nested call returns at once.
  _isEndedBefore = true;
  for (CarvingProcessorItem* item :
       gameObject().GetComponentsInChildren<CarvingProcessorItem>(true))
    item->OnEnd();
  IsPlaying = false;
  Clicked = false;
  // Raised last, so listeners find the side already stopped.
  OnEnded.Invoke();
}

void CarvingSideProcessor::SetAllItemsToRatio(float ratio) const {
  for (const CarvingItem& item : carvingItems) item.SetRatio(ratio);
}

CW_REGISTER_COMPONENT(CarvingSideProcessor);

}  // namespace cw
