/*
 * Runs an integer toward its target through a float that keeps the fractions between frames. Start
 * lets the derived class choose the first value and then copies it to the float, so the order
 * there matters. Derived classes redraw in OnUpdateCurrentValue, which is not called once the
 * target is reached.
 */
#include "framework/coins/counter_ui.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"

namespace cw::qel::coin {

void CounterUI::Start() {
  OnInitCounter();
  currentValueInFloat = static_cast<float>(currentValue);
}

void CounterUI::Update() {
  Advance(Time::deltaTime());
}

void CounterUI::Advance(float deltaTime) {
  if (targetValue == currentValue) return;
  UpdateCurrentValue(deltaTime);
  OnUpdateCurrentValue();
}

void CounterUI::UpdateCurrentValue(float deltaTime) {
  // Written as a negation so that a NaN speed also jumps straight to the target.
  if (!(numberOfValuePerSecond > 0.0f)) {
    currentValue = targetValue;
    currentValueInFloat = static_cast<float>(targetValue);
    return;
  }
  const bool up = targetValue > currentValue;
  const float direction = up ? 1.0f : -1.0f;
  // At 30 per second and steps of 0.25 s, counting from 0 to 10 gives 7.5, shown as 7, then 15,
  // which is held at 10.
  currentValueInFloat += deltaTime * direction * numberOfValuePerSecond;
  const int whole = static_cast<int>(std::trunc(currentValueInFloat));
  currentValue = up ? std::min(whole, targetValue) : std::max(whole, targetValue);
}

}  // namespace cw::qel::coin
