#pragma once
// The level number the store reports with its ads and analytics: the session's current level,
// or the stored level counter when no session runs (the shop room on its own).

namespace cw {

int ShopLevelNumber();

}  // namespace cw
