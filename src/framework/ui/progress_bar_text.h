#pragma once
// The percentage label of a progress bar fill: "50%" for a value of 0.5.

#include "framework/ui/generic_text.h"
#include "framework/ui/progress_bar.h"
#include "framework/ui/ui_element.h"
#include "platform/core/ref.h"

namespace cw::qel::ui {

class ProgressBarText : public UIElement {
  CW_COMPONENT(ProgressBarText, "Qel_UIComponents_ProgressBarText")

 public:
  ProgressBarText() = default;
  ProgressBarText(const ProgressBarText&) = default;

  Ref<ProgressBar> progressBar;
  Ref<GenericText> text;
  int index = 0;

  // The label for a fill value: value x 100, rounded half to even, then "%".
  static std::string Format(float ratio);

 protected:
  void Update() override;
};

}  // namespace cw::qel::ui
