#pragma once
// Picks the first free option of the decorations bar.

#include "hud/automatic_option_chooser.h"
#include "hud/ui_decorations_bar.h"

namespace cw {

class DecorationsAutoChooseBar final
    : public AutomaticOptionChooser<UiDecorationsBar, DecorationType, UiDecorationsChoose> {
  CW_COMPONENT(DecorationsAutoChooseBar)

 public:
  DecorationsAutoChooseBar() = default;
  DecorationsAutoChooseBar(const DecorationsAutoChooseBar&) = default;

  // The bar's first option value.
  std::optional<DecorationType> GetFirstSelection() const override;
};

}  // namespace cw
