#pragma once
// The store button of the walls line.

#include "meta/store/store_purchase_button.h"

namespace cw {

class UpgradeWallsButton : public StorePurchaseButton {
  CW_COMPONENT(UpgradeWallsButton)
 public:
  UpgradeType GetUpgradeType() const override { return UpgradeType::Walls; }
};

}  // namespace cw
