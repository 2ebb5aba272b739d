/*
 * Builds a row of dots from a template and fills them as steps finish. InitTheDotsBar must run
 * before SetStep, which works on the dot at index and moves on only when a step finishes.
 */
#include "hud/ui_dots_bar_control.h"

#include <string>

#include "platform/base/log.h"

namespace cw {

CW_REGISTER_COMPONENT(UiDotsBarControl);

void UiDotsBarControl::InitTheDotsBar(int n) {
  if (DotTemplate == nullptr || !DotsHolder) {
    Debug::LogError("UiDotsBarControl: no dot template or holder");
    return;
  }
  for (int i = 0; i < n; ++i) {
    GameObject& dot = DotTemplate->Instantiate(&DotsHolder->transform());
    dot.SetActive(true);
    // Each new dot gets an entry, so list positions match the dots; later calls test the entry for
    // null.
    uiDotsBarElements.emplace_back(dot.GetComponent<UiDotsBarElement>());
  }
}

void UiDotsBarControl::SetStep(UiDotBarStep step) {
  // With 3 dots, the third Finish leaves index at 3, and a further call ends here.
  if (index < 0 || index >= dotCount()) {
    Debug::LogError("index >= uiDotsBarElements.Count");
    return;
  }
  UiDotsBarElement* dot = uiDotsBarElements[static_cast<std::size_t>(index)].get();
  if (step == UiDotBarStep::InProgress) {
    if (dot != nullptr) dot->ShowHalf();
    return;
  }
  if (dot != nullptr) dot->ShowFull();
  // Moves on even if the element is missing, so the count of steps stays right.
  ++index;
}

void UiDotsBarControl::SetTheCurrentStep(int k) {
  if (k > dotCount()) {
    Debug::LogWarning("UiDotsBarControl: " + std::to_string(k) + " steps asked of " +
                      std::to_string(dotCount()) + " dots");
  }
  // With 3 dots, k = 5 fills all three after the warning; k of 0 or less fills none.
  for (int i = 0; i < k && i < dotCount(); ++i) {
    if (UiDotsBarElement* dot = uiDotsBarElements[static_cast<std::size_t>(i)].get()) {
      dot->ShowFull();
    }
  }
}

}  // namespace cw
