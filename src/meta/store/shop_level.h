#pragma once
// The level number the store reports with its ads and analytics: the stored level counter.

#include "platform/io/settings.h"

namespace cw {

inline int ShopLevelNumber() {
  return PlayerPrefs::GetInt("Level", 0);
}

}  // namespace cw
