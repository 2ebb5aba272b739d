/*
 * Shows a number that other code sets, either by raising targetValue and letting CounterUI count,
 * or at once through SetDirectly. Without a text component the values still run and nothing is
 * drawn.
 */
#include "framework/coins/number_counter.h"

#include "framework/coins/abbreviation_utility.h"

namespace cw::qel::coin {

CW_REGISTER_COMPONENT(NumberCounter);

void NumberCounter::SetDirectly(int target) {
  targetValue = currentValue = target;
  // The float must follow too, or the next count would start from the old number.
  currentValueInFloat = static_cast<float>(target);
  OnUpdateCurrentValue();
}

std::string NumberCounter::DisplayText() const {
  const std::string number =
      abbreviate ? AbbreviationUtility::AbbreviateNumber(static_cast<float>(currentValue))
                 : std::to_string(currentValue);
  return number + postFix;
}

void NumberCounter::OnInitCounter() {
  // A target set before the first frame is shown at once, with no counting up from 0.
  currentValue = targetValue;
  OnUpdateCurrentValue();
}

void NumberCounter::OnUpdateCurrentValue() {
  if (counter) counter->SetText(DisplayText());
}

}  // namespace cw::qel::coin
