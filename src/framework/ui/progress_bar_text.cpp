/*
 * Rewrites a label each frame from one fill's unmapped value; 0.125 gives 12.5, which rounds to
 * even as "12%".
 */
#include "framework/ui/progress_bar_text.h"

#include <string>

#include "platform/base/mathf.h"

namespace cw::qel::ui {

CW_REGISTER_COMPONENT(ProgressBarText);

std::string ProgressBarText::Format(float ratio) {
  return std::to_string(RoundToInt(ratio * 100.0f)) + "%";
}

void ProgressBarText::Update() {
  if (progressBar && text) text->SetText(Format(progressBar->GetRatio(index)));
}

}  // namespace cw::qel::ui
