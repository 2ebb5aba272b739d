#pragma once
// The store button of the interior line.

#include "meta/store/store_purchase_button.h"

namespace cw {

class UpgradeInterior : public StorePurchaseButton {
  CW_COMPONENT(UpgradeInterior)
 public:
  UpgradeType GetUpgradeType() const override { return UpgradeType::Interior; }
};

}  // namespace cw
