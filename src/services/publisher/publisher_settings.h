#pragma once
// Settings of our offline publisher layer: how advertisements behave, where the
// privacy pages are, and how remote configuration answers. Read from
// assets/publisher.json, then a "publisher.json" in the data folder (its keys
// win), then the command line.

#include <string>

namespace cw::vorn {

enum class AdsMode {
  Off,        // the game's ads switch is off: every request completes at once
  Instant,    // the publisher answers at once, no overlay (tests, autoplay)
  Simulated,  // overlays with a countdown and a close button
};

enum class AdFailure {
  None,
  NotReady,    // no ad can be shown: "not shown" at once
  CloseEarly,  // the player closes the ad before it ends: no reward
  NeverClose,  // the ad never closes: the watchdog answers
};

struct PublisherSettings {
  AdsMode adsMode = AdsMode::Simulated;
  float fillRate = 1.0f;             // 0..1: chance that an ad is available
  float rewardedSeconds = 5.0f;      // countdown of a rewarded video
  float interstitialSeconds = 3.0f;  // countdown of an interstitial
  float watchdogSeconds = 20.0f;     // an ad open longer than this is answered
  AdFailure failure = AdFailure::None;
  // Pacing of interstitials (remote configuration may override each one).
  float interstitialIntervalSeconds = 60.0f;       // at most one per this many seconds
  int interstitialFirstLevel = 3;                  // none before this level
  float interstitialAfterRewardedSeconds = 10.0f;  // none this soon after a rewarded video
  std::string privacyPolicyUrl = "https://candlewright.example/privacy";
  std::string termsOfUseUrl = "https://candlewright.example/terms";
  // The offline build has nothing to fetch: the values answer on the next frame unless a
  // latency is set (tests, or to try a slow network).
  float remoteLatencySeconds = 0.0f;
  bool remoteNeverAnswers = false;
  std::string remoteConfigFile;  // empty: assets/remote_config.json

  // The settings in force (Load() at first use).
  static PublisherSettings& Current();
  // The files, in order; values that are missing or of the wrong kind keep the
  // default (and are logged). Never throws.
  static PublisherSettings Load();
};

// "off" / "instant" / "simulated"; false for anything else.
bool ParseAdsMode(const std::string& text, AdsMode& out);
bool ParseAdFailure(const std::string& text, AdFailure& out);

}  // namespace cw::vorn
