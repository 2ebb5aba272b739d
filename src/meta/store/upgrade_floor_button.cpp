/*
 * Registers the floor line's button, which inherits its behaviour from StorePurchaseButton.
 */
#include "meta/store/upgrade_floor_button.h"

namespace cw {

CW_REGISTER_COMPONENT(UpgradeFloorButton);

}  // namespace cw
