#pragma once
// What a tap-timing controller tells its bar: where the needle is, and that the
// player tapped.

#include "framework/events/callback_list.h"

namespace cw {

struct TimingBarEvents {
  static inline CallbackList<float> InitTapTimingUI;
  static inline CallbackList<float> SetTapTimingUI;
  static inline CallbackList<> TapOnTime;
};

}  // namespace cw
