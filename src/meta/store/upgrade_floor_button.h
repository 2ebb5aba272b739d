#pragma once
// The store button of the floor line.

#include "meta/store/store_purchase_button.h"

namespace cw {

class UpgradeFloorButton : public StorePurchaseButton {
  CW_COMPONENT(UpgradeFloorButton)
 public:
  UpgradeType GetUpgradeType() const override { return UpgradeType::Floor; }
};

}  // namespace cw
