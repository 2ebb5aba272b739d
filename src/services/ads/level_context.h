#pragma once
// What the services need to know about the running level, answered by the
// level flow (which sits above the services): whether the level is a VIP
// level, and how many VIP levels the active VIP set holds.

#include <functional>

namespace cw {

struct LevelContext {
  static inline std::function<bool()> isVipLevel;
  static inline std::function<int()> vipLevelCount;
  // The no-ads guide of the HUD, shown when a rewarded video pays nothing.
  static inline std::function<void()> showNoAdsGuide;

  static bool IsVipLevel() { return isVipLevel && isVipLevel(); }
  static int VipLevelCount() { return vipLevelCount ? vipLevelCount() : 0; }
};

}  // namespace cw
