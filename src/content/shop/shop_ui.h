#pragma once
// The shop room's screen: the coin counter, the candle bubble, the photo-wall and store
// buttons of the home view, the store panel with its three purchase rows, and the way back
// from each view.

#include "meta/store/store_ui.h"
#include "platform/base/mathf.h"
#include "platform/core/ref.h"

namespace cw::content::shop {

struct ShopUiOptions {
  // Its own coin counter (the game's top bar has one already).
  bool coinCounter = true;
  // Drawn over canvases of a lower order (the game's start screen).
  int sortingOrder = 0;
  // Where the way back from the store sits (anchored top left).
  Vec2 storeHomePosition{150, -160};
  // Height of the photo-wall and store buttons over the bottom edge (clear of a banner).
  float homeButtonsY = 260;
};

// Builds the canvas into the open scene and returns its StoreUI.
Ref<StoreUI> BuildShopUi(const ShopUiOptions& options = {});

}  // namespace cw::content::shop
