#pragma once
// The shop room: floor, walls and ceiling with known material slots, the counter with its
// customers, the interior anchor, the photo wall, the three views (home, store, photo wall),
// and the photo booth where finished candles are photographed.

#include "meta/photos/end_level_render_camera.h"
#include "meta/photos/photo_wall.h"
#include "meta/store/store_characters_control.h"
#include "platform/camrig/camrig.h"
#include "platform/core/ref.h"

namespace cw::content::shop {

// Layer of the photo frames' colliders, the "PhotoFrame" layer.
int PhotoFrameLayer();

struct ShopRoomOptions {
  // The booth where the room on its own photographs sample candles (the game photographs the
  // levels' own candles instead).
  bool photoBooth = true;
};

struct ShopRoom {
  // Everything of the room itself (not its lights, the main and photo cameras or the store
  // manager): hidden while a level plays in its place.
  Ref<GameObject> root;
  Ref<VirtualCamera> homeCamera;
  Ref<VirtualCamera> storeCamera;
  Ref<VirtualCamera> wallCamera;
  Ref<PhotoWall> photoWall;
  Ref<StoreCharactersControl> characters;
  // The booth: its view (raised while a photo is taken), the end-of-level marker and the
  // candle stand that holds the candle to photograph.
  Ref<VirtualCamera> boothCamera;
  Ref<EndLevelRenderCamera> boothMarker;
  Ref<GameObject> boothStand;
};

// Builds the room, the store manager and the photo camera into the open scene.
ShopRoom BuildShopRoom(const ShopRoomOptions& options = {});

}  // namespace cw::content::shop
