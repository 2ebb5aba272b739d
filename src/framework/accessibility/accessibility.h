#pragma once
// The player's accessibility choices, kept in the stored settings: a symbol on every wax
// colour (for players who cannot tell some of the colours apart) and reduced motion (no camera
// shake, shorter flights, no screen flashes). Both start off.

#include "framework/events/callback_list.h"

namespace cw {

class Accessibility {
 public:
  static constexpr const char* kColorSymbolsKey = "ColorSymbols";
  static constexpr const char* kReduceMotionKey = "ReduceMotion";

  static bool colorSymbols();
  static void SetColorSymbols(bool on);
  static bool reduceMotion();
  static void SetReduceMotion(bool on);

  // A duration of motion the player may ask to shorten: `seconds`, or a third of it (never
  // below `floor`) with reduced motion.
  static float MotionSeconds(float seconds, float floor = 0.05f);

  // Raised after either choice changed.
  static inline CallbackList<> Changed;
};

}  // namespace cw
