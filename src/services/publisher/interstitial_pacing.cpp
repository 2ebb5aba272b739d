/*
 * Decides whether a requested interstitial may play and gives each refusal the word that is logged
 * for it. CurrentPacingRules builds the limits afresh on each call, from the publisher settings
 * and any usable remote text; DecideInterstitial compares them with a state the caller supplies.
 * Nothing is remembered here, so the caller must note when ads ran.
 */
#include "services/publisher/interstitial_pacing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "services/publisher/publisher_settings.h"
#include "services/publisher/vorn_sdk.h"

namespace cw::vorn {

PacingVerdict DecideInterstitial(const PacingRules& rules, const PacingState& state) {
  if (state.levelReached < rules.firstLevel) return PacingVerdict::FirstLevels;
  if (state.gestureHeld) return PacingVerdict::Gesture;
  // An absent time skips the rule. With 10 seconds, a gap of 9.9 is held back and 10.0 passes on
  // to the interval check.
  if (state.lastRewardedEndedAt &&
      state.now - *state.lastRewardedEndedAt < rules.afterRewardedSeconds) {
    return PacingVerdict::AfterRewarded;
  }
  if (state.lastInterstitialAt && state.now - *state.lastInterstitialAt < rules.intervalSeconds) {
    return PacingVerdict::Interval;
  }
  return PacingVerdict::Show;
}

const char* PacingReason(PacingVerdict verdict) {
  switch (verdict) {
    case PacingVerdict::Show:
      return "";
    case PacingVerdict::FirstLevels:
      return "first_levels";
    case PacingVerdict::Interval:
      return "interval";
    case PacingVerdict::AfterRewarded:
      return "after_rewarded";
    case PacingVerdict::Gesture:
      return "gesture";
  }
  return "";
}

std::optional<double> ParsePacingValue(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // The whole text must be consumed: "45s" stops at the s and is refused, as are "inf" and "-1".
  if (end == text.c_str() || *end != '\0' || !std::isfinite(v) || v < 0.0) return std::nullopt;
  return v;
}

PacingRules CurrentPacingRules() {
  const PublisherSettings& s = PublisherSettings::Current();
  PacingRules rules{s.interstitialIntervalSeconds, s.interstitialFirstLevel,
                    s.interstitialAfterRewardedSeconds};
  if (auto v = ParsePacingValue(VornAnalytics::GetStringValue("interstitial_interval"))) {
    rules.intervalSeconds = static_cast<float>(*v);
  }
  if (auto v = ParsePacingValue(VornAnalytics::GetStringValue("interstitial_first_level"))) {
    // Capped before the cast, since converting a double beyond int's range is undefined. The cast
    // truncates: "3.7" gives level 3.
    rules.firstLevel = static_cast<int>(std::min(*v, 1.0e6));
  }
  if (auto v = ParsePacingValue(VornAnalytics::GetStringValue("interstitial_after_rewarded"))) {
    rules.afterRewardedSeconds = static_cast<float>(*v);
  }
  return rules;
}

}  // namespace cw::vorn
