#pragma once
// How often our publisher layer lets an interstitial play. The game asks for
// one at every natural break; the publisher decides, as a phone ad SDK does:
// at most one per interval, none in a new player's first levels, none just
// after a rewarded video, none while a finger is still on the screen.

#include <optional>
#include <string>

namespace cw::vorn {

struct PacingRules {
  float intervalSeconds = 60.0f;       // between two shown interstitials
  int firstLevel = 3;                  // the first level that may show one
  float afterRewardedSeconds = 10.0f;  // quiet time after a rewarded video
};

// What the publisher knows at the moment of a request.
struct PacingState {
  double now = 0.0;                           // unscaled seconds
  std::optional<double> lastInterstitialAt;   // when the last one was shown
  std::optional<double> lastRewardedEndedAt;  // when the last rewarded video ended
  int levelReached = 0;                       // the last level started (0: none yet)
  bool gestureHeld = false;                   // a finger or the button is down
};

enum class PacingVerdict { Show, FirstLevels, Interval, AfterRewarded, Gesture };

PacingVerdict DecideInterstitial(const PacingRules& rules, const PacingState& state);
// The name the analytics line carries for a verdict other than Show.
const char* PacingReason(PacingVerdict verdict);

// The rules in force: the publisher settings, each overridden by its remote
// configuration value ("interstitial_interval", "interstitial_first_level",
// "interstitial_after_rewarded") once one has arrived and reads as a number
// of zero or more.
PacingRules CurrentPacingRules();

// A remote value as a number of zero or more; nothing for anything else.
std::optional<double> ParsePacingValue(const std::string& text);

}  // namespace cw::vorn
