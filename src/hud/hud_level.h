#pragma once
// What the HUD knows of the running level. The level controller fills it in
// when a level starts and clears it when the session ends; without one (the
// development scenes, tests) every option counts as unlocked by day.

#include <optional>
#include <string>
#include <vector>

#include "hud/color_type.h"

namespace cw {

// How long the automatic choosers wait before they pick by themselves.
enum class ChoiceTiming { Wax, HotCandle };

struct HudLevel {
  // The level counter ("Level"): ads and locks report CurrentLevel + 1.
  int currentLevel = 0;
  // The day of play, 1-based.
  int dayNumber = 1;
  // The level type's name ("WaxMoldCandle", "HotWaterCandle", ...).
  std::string levelTypeName = "WaxMoldCandle";
  // The start button's text, as the level kind writes it (shown in capitals).
  std::string startButtonLabel = "Let's Play!";
  ChoiceTiming choiceTiming = ChoiceTiming::Wax;
  // A VIP level (rewarded video to play).
  bool isVip = false;
  // How many wax colours the level asks for.
  int numberOfColors = 1;
  // The wax colours the level asks for, in request order.
  std::vector<ColorType> requestedColors;
};

class HudSession {
 public:
  static void Set(HudLevel level) { current_ = std::move(level); }
  static void Clear() { current_.reset(); }
  // nullptr when no level controller runs.
  static const HudLevel* Current() { return current_ ? &*current_ : nullptr; }

 private:
  static inline std::optional<HudLevel> current_;
};

}  // namespace cw
