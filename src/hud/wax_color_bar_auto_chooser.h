#pragma once
// Picks the level's first requested colour on the wax colour bar.

#include "hud/automatic_option_chooser.h"
#include "hud/ui_wax_color_bar.h"

namespace cw {

class WaxColorBarAutoChooser final
    : public AutomaticOptionChooser<UiWaxColorBar, ColorData, UiWaxColor> {
  CW_COMPONENT(WaxColorBarAutoChooser)

 public:
  WaxColorBarAutoChooser() = default;
  WaxColorBarAutoChooser(const WaxColorBarAutoChooser&) = default;

  // The first requested colour; without a level, the bar's first option.
  std::optional<ColorData> GetFirstSelection() const override;
};

}  // namespace cw
