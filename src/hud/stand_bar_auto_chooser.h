#pragma once
// Picks the first free option of the stand bar.

#include "hud/automatic_option_chooser.h"
#include "hud/ui_stand_choose_bar.h"

namespace cw {

class StandBarAutoChooser final
    : public AutomaticOptionChooser<UIStandChooseBar, StandType, UIStandChooseItem> {
  CW_COMPONENT(StandBarAutoChooser)

 public:
  StandBarAutoChooser() = default;
  StandBarAutoChooser(const StandBarAutoChooser&) = default;

  // The bar's first option value.
  std::optional<StandType> GetFirstSelection() const override;
};

}  // namespace cw
