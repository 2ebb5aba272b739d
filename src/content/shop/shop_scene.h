#pragma once
// The shop room as a scene of its own ("Shop"), plus short scripted tours of it for
// screenshots and checks: "Shop_Store" opens the store, "Shop_BuyFloor" buys a floor there,
// "Shop_PhotoWall" goes to the photo wall, "Shop_Photo" taps a photo on it and "Shop_Decorate"
// buys a room full of upgrades and goes home.

#include <string_view>

namespace cw::content {

inline constexpr const char* kShopScene = "Shop";

void RegisterShopScene();

}  // namespace cw::content
