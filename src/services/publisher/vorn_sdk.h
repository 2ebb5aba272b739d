#pragma once
// Our offline publisher services: the calls the game makes of a phone
// publisher's SDK (ads, analytics, game progression, remote configuration,
// consent), answered on the main loop without a network. Every call that a
// real service would report is written to the analytics log.

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "framework/events/callback_list.h"

namespace cw {

class VornCore {
 public:
  // Once per run; later calls do nothing.
  static void Setup();
  static bool isSetUp();
  // true while an ad needs the game's music paused, false when it may resume.
  static CallbackList<bool>& PauseGameMusicEvent();
  // Forgets every piece of state of the publisher layer (tests, a new world).
  static void ResetAll();
};

class VornRewardedAds {
 public:
  // True when a rewarded video can be shown now (fill rate, failure mode).
  static bool IsReady();
  // `onResult` runs exactly once on the main loop: true only when watched to the end.
  static void Show(const std::string& location, std::function<void(bool)> onResult);
};

class VornInterstitials {
 public:
  // `onContinue` runs exactly once on the main loop, also when nothing was shown.
  static void Show(const std::string& location, std::function<void()> onContinue);
};

class VornBanners {
 public:
  static void Show();
  static void Hide();
  static bool isShown();
};

class VornAnalytics {
 public:
  static void LogEvent(int targets, const std::string& eventName, const nlohmann::json& eventParams,
                       bool timed, bool vornInternal);
  // The remote value as text; empty while nothing was fetched or the key is absent.
  static std::string GetStringValue(const std::string& key);
  static bool IsRemoteFetchComplete();
  static CallbackList<bool>& OnRemoteFetchCompletedEvent();
  // Starts the simulated fetch (once per run): the values arrive after the
  // configured latency, or never in the never-answer mode.
  static void BeginRemoteFetch();
  // Completes the fetch now with these values (a console push; tests).
  static void CompleteRemoteFetch(std::map<std::string, std::string> values);
};

class VornGameProgression {
 public:
  static void MissionStarted(int missionID, const nlohmann::json& additionalParams);
  static void MissionComplete(const nlohmann::json& additionalParams);
  static void LevelUp(int level, const nlohmann::json& additionalParams);
};

class VornPrivacySettings {
 public:
  enum Consent { Unknown = 0, NPA = 1, PA = 2 };
  static constexpr const char* kConsentKey = "vornConsent";
  static int CustomConsentGetConsent();
  // Shows the privacy dialog (accept / decline); `done` runs when it closes.
  static void ShowPrivacySettings(std::function<void()> done = {});
  // Stores the player's answer: accepted is PA, declined NPA.
  static void SetConsent(bool accepted);
};

// Opening a web page in the system browser. Only https addresses are taken;
// this offline build logs the address instead of starting a browser.
class Browser {
 public:
  static void OpenURL(const std::string& url);
};

// The second analytics service.
class StatsService {
 public:
  enum class ProgressionStatus { Start, Complete };
  static void Initialize();
  static void AddProgressionEvent(ProgressionStatus status, const std::string& progression);
  static void AddDesignEvent(const std::string& eventName, float value);
};

}  // namespace cw
