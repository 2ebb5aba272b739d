#pragma once
// The shop room's screen: the coin counter, the candle bubble, the photo-wall and store
// buttons of the home view, the store panel with its three purchase rows, and the way back
// from each view.

#include "meta/store/store_ui.h"
#include "platform/core/ref.h"

namespace cw::content::shop {

// Builds the canvas into the open scene and returns its StoreUI.
Ref<StoreUI> BuildShopUi();

}  // namespace cw::content::shop
