#include "content/shop/game_shop.h"

#include <string>

#include "content/shop/shop_room.h"
#include "content/shop/shop_ui.h"
#include "levelflow/main_ui_script.h"
#include "levelflow/session_hud.h"
#include "meta/store/coins_helper.h"
#include "meta/store/store_auto_opener_on_day.h"
#include "platform/ui/ui_text.h"

namespace cw::content::shop {

namespace {

// Over the start screen (the main UI is at 10), under the end screens.
constexpr int kShopUiSortingOrder = 20;
// The store opens by itself once, on the first level of the second day (level counter 3 with
// days of 3, 4 and 5 levels).
constexpr int kAutoOpenDay = 2;
constexpr int kAutoOpenLevel = 3;

}  // namespace

void BuildGameShop(MainUiScript& ui) {
  ShopRoomOptions roomOptions;
  roomOptions.photoBooth = false;
  const ShopRoom room = BuildShopRoom(roomOptions);

  ShopUiOptions uiOptions;
  uiOptions.coinCounter = false;  // the top bar's counter shows the balance
  uiOptions.sortingOrder = kShopUiSortingOrder;
  uiOptions.storeHomePosition = Vec2(150, -330);  // under the options button
  uiOptions.homeButtonsY = 330;                   // over the banner
  const Ref<StoreUI> store = BuildShopUi(uiOptions);
  if (PhotoWall* wall = room.photoWall.get()) wall->storeUI = store;
  if (Text* money = ui.Money.get())
    money->gameObject().SetTag(std::string(CoinsHelper::kMoneyTextTag));
  ui.storeUI = store;
  ui.shopRoom = room.root;

  GameObject& opener = GameObject::Create("Store Auto Opener");
  StoreAutoOpenerOnDay& autoOpen = opener.AddComponent<StoreAutoOpenerOnDay>();
  autoOpen.storeUI = store;
  autoOpen.targetDay = kAutoOpenDay;
  autoOpen.targetLevelInDay = kAutoOpenLevel;
  autoOpen.dayOfLevel = [](int level) {
    SessionHudPort* hud = SessionHudPort::Find();
    return hud != nullptr ? hud->DayNumber(level) : 0;
  };
}

}  // namespace cw::content::shop
