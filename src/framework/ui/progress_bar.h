#pragma once
// A filled-image progress bar with one or more fills (qel::ui::ProgressBarFillData),
// shown and hidden like any animated element.
//
//   bar.SetRatio(0.75f, 0);                                  // fill 0 glides to 0.75
//   qel::events::ui::ProgressBarFillEvent::Send("wax", 1.0f, 0); // the same, by element id
//
// When a fill reaches its target the bar raises FillEvent with the fill's index,
// and FillEventEditor too when that target is exactly 1. Fill indexes outside the
// list are logged and ignored.

#include <string>
#include <vector>

#include "framework/events/callback_list.h"
#include "framework/ui/animated_ui_element.h"
#include "framework/ui/progress_bar_fill_data.h"
#include "platform/core/ref.h"
#include "platform/ui/ui_callbacks.h"
#include "platform/ui/ui_rect.h"

namespace cw::qel::ui {

class ProgressBar : public AnimatedUIElement {
  CW_COMPONENT(ProgressBar, "Qel_UIComponents_ProgressBar")

 public:
  ProgressBar() = default;
  ProgressBar(const ProgressBar&) = default;

  std::vector<ProgressBarFillData> fillData;
  // The two ends of the handles' path.
  Ref<RectTransform> handleStartTransform;
  Ref<RectTransform> handleEndTransform;
  UiEvent<> FillEventEditor;
  CallbackList<int> FillEvent;

  void SetRatio(float ratio, int targetIndex);
  // The fill's current value (0 for an index outside the list).
  float GetRatio(int targetIndex) const;

  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

 protected:
  void Update() override;

 private:
  // Handler of qel::events::ui::ProgressBarFillEvent.
  void OnProgressBarFill(const std::string& elementID, float ratio, int index);
  void OnFillReachedTarget(std::size_t index);
  bool ValidIndex(int index) const;
  void PlaceHandle(ProgressBarFillData& fill) const;
};

}  // namespace cw::qel::ui
