#pragma once
// Base of every counting display: the shown value runs toward its target at a
// steady speed and never passes it.

#include "platform/core/object.h"

namespace cw::qel::coin {

class CounterUI : public Component {
 public:
  // Units per second; 0 or less shows the target at once.
  float numberOfValuePerSecond = 30.0f;
  int targetValue = 0;
  int currentValue = 0;
  float currentValueInFloat = 0.0f;

  // One step of `deltaTime` seconds toward the target (the per-frame work).
  void Advance(float deltaTime);

 protected:
  CounterUI() = default;
  CounterUI(const CounterUI&) = default;

  void Start() override;
  void Update() override;

  virtual void UpdateCurrentValue(float deltaTime);
  // The shown value changed.
  virtual void OnUpdateCurrentValue() {}
  // First frame, before the float value takes the current one.
  virtual void OnInitCounter() {}
};

}  // namespace cw::qel::coin
