#include "framework/ui/progress_bar_text.h"

#include <string>

#include "platform/base/mathf.h"

namespace cw {

CW_REGISTER_COMPONENT(Qel_UIComponents_ProgressBarText);

std::string Qel_UIComponents_ProgressBarText::Format(float ratio) {
  return std::to_string(RoundToInt(ratio * 100.0f)) + "%";
}

void Qel_UIComponents_ProgressBarText::Update() {
  if (progressBar && text) text->SetText(Format(progressBar->GetRatio(index)));
}

}  // namespace cw
