#include "framework/ui/progress_bar.h"

#include "framework/events/ui_events.h"
#include "platform/base/log.h"
#include "platform/core/time.h"

namespace cw {

CW_REGISTER_COMPONENT(Qel_UIComponents_ProgressBar);

bool Qel_UIComponents_ProgressBar::ValidIndex(int index) const {
  if (index >= 0 && static_cast<std::size_t>(index) < fillData.size()) return true;
  Debug::LogError("Progress bar " + id + " has no fill " + std::to_string(index), &gameObject());
  return false;
}

void Qel_UIComponents_ProgressBar::SetRatio(float ratio, int targetIndex) {
  if (ValidIndex(targetIndex)) fillData[static_cast<std::size_t>(targetIndex)].SetRatio(ratio);
}

float Qel_UIComponents_ProgressBar::GetRatio(int targetIndex) const {
  if (!ValidIndex(targetIndex)) return 0.0f;
  return fillData[static_cast<std::size_t>(targetIndex)].CurrentValue();
}

void Qel_UIComponents_ProgressBar::SubscribeEvents() {
  Qel_Events_UI_ProgressBarFillEvent::Subscribe(this,
                                                &Qel_UIComponents_ProgressBar::OnProgressBarFill);
}

void Qel_UIComponents_ProgressBar::UnsubscribeEvents() {
  Qel_Events_UI_ProgressBarFillEvent::Unsubscribe(this,
                                                  &Qel_UIComponents_ProgressBar::OnProgressBarFill);
}

void Qel_UIComponents_ProgressBar::OnProgressBarFill(const std::string& elementID, float ratio,
                                                     int index) {
  if (elementID == id) SetRatio(ratio, index);
}

void Qel_UIComponents_ProgressBar::Update() {
  const float dt = Time::deltaTime();
  // By index: a listener may add fills while we go.
  for (std::size_t i = 0; i < fillData.size(); ++i) {
    if (fillData[i].Step(dt)) OnFillReachedTarget(i);
    if (i < fillData.size() && fillData[i].setHandle) PlaceHandle(fillData[i]);
  }
}

void Qel_UIComponents_ProgressBar::OnFillReachedTarget(std::size_t index) {
  FillEvent.Invoke(static_cast<int>(index));
  if (index < fillData.size() && fillData[index].targetValue == 1.0f) FillEventEditor.Invoke();
}

void Qel_UIComponents_ProgressBar::PlaceHandle(Qel_UIComponents_ProgressBarFillData& fill) const {
  if (!handleStartTransform || !handleEndTransform) return;
  fill.SetHandle(Lerp(handleStartTransform->transform().position(),
                      handleEndTransform->transform().position(), fill.LoopedValue()));
}

}  // namespace cw
