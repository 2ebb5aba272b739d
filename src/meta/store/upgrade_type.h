#pragma once

namespace cw {

// The lines of shop-room upgrades.
enum class UpgradeType { None = 0, Floor = 1, Interior = 2, Walls = 3 };

}  // namespace cw
