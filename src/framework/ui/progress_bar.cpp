/*
 * Runs a bar of one or more fills. A target arrives through SetRatio, called directly or by a fill
 * event carrying this bar's id, and only sets the fill's target. Update then steps the fills each
 * frame, raises the bar's events for those that just arrived, and moves their handles.
 */
#include "framework/ui/progress_bar.h"

#include "framework/events/ui_events.h"
#include "platform/base/log.h"
#include "platform/core/time.h"

namespace cw::qel::ui {

CW_REGISTER_COMPONENT(ProgressBar);

bool ProgressBar::ValidIndex(int index) const {
  if (index >= 0 && static_cast<std::size_t>(index) < fillData.size()) return true;
  Debug::LogError("Progress bar " + id + " has no fill " + std::to_string(index), &gameObject());
  return false;
}

void ProgressBar::SetRatio(float ratio, int targetIndex) {
  if (ValidIndex(targetIndex)) fillData[static_cast<std::size_t>(targetIndex)].SetRatio(ratio);
}

float ProgressBar::GetRatio(int targetIndex) const {
  if (!ValidIndex(targetIndex)) return 0.0f;
  return fillData[static_cast<std::size_t>(targetIndex)].CurrentValue();
}

void ProgressBar::SubscribeEvents() {
  qel::events::ui::ProgressBarFillEvent::Subscribe(this, &ProgressBar::OnProgressBarFill);
}

void ProgressBar::UnsubscribeEvents() {
  qel::events::ui::ProgressBarFillEvent::Unsubscribe(this, &ProgressBar::OnProgressBarFill);
}

void ProgressBar::OnProgressBarFill(const std::string& elementID, float ratio, int index) {
  if (elementID == id) SetRatio(ratio, index);
}

void ProgressBar::Update() {
  const float dt = Time::deltaTime();
  // By index: a listener may add fills while we go.
  for (std::size_t i = 0; i < fillData.size(); ++i) {
    if (fillData[i].Step(dt)) OnFillReachedTarget(i);
    // The index is tested again because listeners run by the line above may have shortened the
    // list.
    if (i < fillData.size() && fillData[i].setHandle) PlaceHandle(fillData[i]);
  }
}

void ProgressBar::OnFillReachedTarget(std::size_t index) {
  FillEvent.Invoke(static_cast<int>(index));
  // Tests the target, since the gliding value is only within 0.01 of it here.
  if (index < fillData.size() && fillData[index].targetValue == 1.0f) FillEventEditor.Invoke();
}

void ProgressBar::PlaceHandle(ProgressBarFillData& fill) const {
  if (!handleStartTransform || !handleEndTransform) return;
  // Uses the same looped value as the image, so 1.25 with loop set and no remap gives a quarter of
  // the path.
  fill.SetHandle(Lerp(handleStartTransform->transform().position(),
                      handleEndTransform->transform().position(), fill.LoopedValue()));
}

}  // namespace cw::qel::ui
