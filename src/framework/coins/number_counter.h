#pragma once
// A counting label for any number (the money label of the level screen): plain
// or abbreviated, followed by a fixed text.

#include <string>

#include "framework/coins/counter_ui.h"
#include "framework/ui/generic_text.h"
#include "platform/core/ref.h"

namespace cw::qel::coin {

class NumberCounter final : public CounterUI {
  CW_COMPONENT(NumberCounter, "Qel_CoinSystem_NumberCounter")

 public:
  NumberCounter() = default;
  NumberCounter(const NumberCounter&) = default;

  bool abbreviate = false;
  std::string postFix;
  Ref<qel::ui::GenericText> counter;

  // Shows `target` at once, with no counting.
  void SetDirectly(int target);
  std::string DisplayText() const;

 protected:
  void OnInitCounter() override;
  void OnUpdateCurrentValue() override;
};

}  // namespace cw::qel::coin
