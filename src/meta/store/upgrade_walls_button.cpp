/*
 * Registers the walls line's button, which inherits its behaviour from StorePurchaseButton.
 */
#include "meta/store/upgrade_walls_button.h"

namespace cw {

CW_REGISTER_COMPONENT(UpgradeWallsButton);

}  // namespace cw
