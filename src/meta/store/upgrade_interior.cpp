/*
 * Registers the interior line's button, which inherits its behaviour from StorePurchaseButton.
 */
#include "meta/store/upgrade_interior.h"

namespace cw {

CW_REGISTER_COMPONENT(UpgradeInterior);

}  // namespace cw
