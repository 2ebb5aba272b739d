/*
 * Answers the game's publisher calls locally, keeping what it remembers in one VornState reached
 * through S(). Ad requests are logged, then answered at once or handed to the overlay with a
 * callback; the times noted on the way and the highest mission started feed the interstitial
 * pacing. Remote values come from a delayed file read or a direct push, and both end in
 * CompleteFetch, which fills the map that GetStringValue reads. Setup starts the delayed fetch,
 * and ResetAll puts the state back to its beginning.
 */
#include "services/publisher/vorn_sdk.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "framework/ui/ui_kit.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/core/input.h"
#include "platform/core/time.h"
#include "platform/io/settings.h"
#include "platform/io/storage.h"
#include "platform/tween/tween.h"
#include "services/publisher/ad_overlay.h"
#include "services/publisher/analytics_log.h"
#include "services/publisher/interstitial_pacing.h"
#include "services/publisher/publisher_settings.h"

namespace cw {
namespace {

constexpr const char* kVorn = "vorn";
constexpr const char* kStats = "stats";
constexpr float kBannerHeight = 120.0f;  // canvas units of the reference screen

// ResetAll assigns a fresh VornState, so a new field needs an initial value that means nothing has
// happened yet.
struct VornState {
  bool setUp = false;
  bool statsInitialised = false;
  bool bannerShown = false;
  bool fetchStarted = false;
  bool fetchComplete = false;
  std::map<std::string, std::string> remote;
  Ref<GameObject> banner;
  CallbackList<bool> pauseMusic;
  CallbackList<bool> fetchCompleted;
  Tween fetchTimer;
  // Interstitial pacing: what the publisher has seen of the player so far.
  std::optional<double> lastInterstitialAt;
  std::optional<double> lastRewardedEndedAt;
  int levelReached = 0;
};

// Built on first use, so callers do not depend on the order in which static objects of different
// source files are initialised.
VornState& S() {
  static VornState state;
  return state;
}

const vorn::PublisherSettings& Settings() {
  return vorn::PublisherSettings::Current();
}

// Deeper than this the file is not a console's configuration (its values are
// flat); the limit keeps a hostile file from exhausting the stack.
constexpr int kMaxRemoteDepth = 16;

// A plain value as text; nullopt for an object or an array, which no switch takes.
std::optional<std::string> PlainText(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_structured()) return std::nullopt;
  // The JSON spelling: 45 gives "45", true gives "true" and null gives the text "null". Strings
  // return earlier because dump would put quotes round them.
  return value.dump();
}

// The remote values as text, as a publisher's console would hand them out.
// Anything that cannot be used is reported on one line and the defaults apply.
std::map<std::string, std::string> ReadRemoteFile() {
  std::map<std::string, std::string> values;
  const std::string& file = Settings().remoteConfigFile;
  const std::filesystem::path path =
      file.empty() ? std::filesystem::path(Storage::assetDir()) / "remote_config.json"
                   : std::filesystem::path(file);
  std::optional<std::vector<std::uint8_t>> bytes;
  try {
    bytes = Storage::ReadAllBytes(path);
  } catch (const std::exception& e) {
    Debug::LogError(std::string("remote config: ") + e.what() + "; defaults apply");
    return values;
  }
  if (!bytes) {
    Debug::LogWarning("remote config: " + path.string() + " cannot be read; defaults apply");
    return values;
  }
  bool tooDeep = false;
  const nlohmann::json::parser_callback_t limitDepth =
      [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        // Returning false makes the parser drop the value, and once the flag is set everything
        // after it is dropped as well.
        if (depth > kMaxRemoteDepth) tooDeep = true;
        return !tooDeep;
      };
  const nlohmann::json j = nlohmann::json::parse(bytes->begin(), bytes->end(), limitDepth, false);
  // Tested before the object check, which could otherwise report a file cut off at the limit as
  // not being an object.
  if (tooDeep) {
    Debug::LogError("remote config: " + path.string() + " nests deeper than " +
                    std::to_string(kMaxRemoteDepth) + " levels; defaults apply");
    return values;
  }
  // Malformed text ends here too: with exceptions off the parser returns a discarded value, which
  // is not an object.
  if (!j.is_object()) {
    Debug::LogError("remote config: " + path.string() + " is not a JSON object; defaults apply");
    return values;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (auto text = PlainText(it.value())) {
      values[it.key()] = std::move(*text);
    } else {
      Debug::LogWarning("remote config: '" + it.key() + "' is not a plain value; ignored");
    }
  }
  return values;
}

// The map and the flag are set before the listeners run, so a listener can already read the new
// values. A second completion replaces the whole map instead of merging, and invokes the listeners
// again.
void CompleteFetch(std::map<std::string, std::string> values) {
  VornState& s = S();
  s.remote = std::move(values);
  s.fetchComplete = true;
  vorn::AnalyticsLog::Append(kVorn, "remote_fetch", {{"values", s.remote.size()}});
  s.fetchCompleted.Invoke(true);
}

// A full rate answers without drawing a random number. Below it each call draws afresh, so two
// calls in a row may differ: at 0.25 a draw of 0.10 gives an ad and 0.60 does not.
bool AdAvailable() {
  const vorn::PublisherSettings& st = Settings();
  if (st.failure == vorn::AdFailure::NotReady) return false;
  if (st.fillRate >= 1.0f) return true;
  return Random::value() < st.fillRate;
}

// Unscaled, so slowing or stopping game time does not stretch the pacing gaps.
double Now() {
  return Time::unscaledTimeAsDouble();
}

// A finger on the screen or the mouse button held: the player is mid-gesture.
bool GestureHeld() {
  if (Input::GetMouseButton(0)) return true;
  for (int i = 0; i < Input::touchCount(); ++i) {
    const TouchPhase phase = Input::GetTouch(i).phase;
    // A touch that has ended or been cancelled can still be listed; it no longer counts as held,
    // so a break reached by lifting the finger is not taken for a gesture.
    if (phase != TouchPhase::Ended && phase != TouchPhase::Canceled) return true;
  }
  return false;
}

// Why an interstitial asked for now does not play; empty when it does.
std::string InterstitialSkipReason() {
  const vorn::PublisherSettings& st = Settings();
  if (st.adsMode == vorn::AdsMode::Off) return "ads_off";
  if (VornAdOverlay::IsOpen()) return "busy";
  const VornState& s = S();
  // Filled by position in PacingState's field order. The two optional times share a type, so
  // swapping them would still compile.
  const vorn::PacingState state{Now(), s.lastInterstitialAt, s.lastRewardedEndedAt, s.levelReached,
                                GestureHeld()};
  const vorn::PacingVerdict verdict = vorn::DecideInterstitial(vorn::CurrentPacingRules(), state);
  if (verdict != vorn::PacingVerdict::Show) return vorn::PacingReason(verdict);
  if (!AdAvailable()) return "no_fill";
  return {};
}

// The answer of a rewarded video that ran, noting when it ended.
std::function<void(bool)> NotingRewardedEnd(std::function<void(bool)> onResult) {
  return [onResult = std::move(onResult)](bool watched) {
    // Noted before onResult runs, so an interstitial requested from inside it already falls in the
    // quiet time. The video counts whether or not it was watched to the end.
    S().lastRewardedEndedAt = Now();
    if (onResult) onResult(watched);
  };
}

}  // namespace

// --- core ----------------------------------------------------------------------

void VornCore::Setup() {
  VornState& s = S();
  if (s.setUp) return;
  s.setUp = true;
  vorn::AnalyticsLog::Append(kVorn, "setup", {});
  VornAnalytics::BeginRemoteFetch();
}

bool VornCore::isSetUp() {
  return S().setUp;
}

CallbackList<bool>& VornCore::PauseGameMusicEvent() {
  return S().pauseMusic;
}

void VornCore::ResetAll() {
  VornState& s = S();
  // A pending fetch must not deliver its values into the fresh state. The assignment also drops
  // the listeners on both callback lists, so they have to be added again after a reset.
  s.fetchTimer.Kill();
  s = VornState{};
  vorn::AnalyticsLog::Reset();
}

// --- ads -----------------------------------------------------------------------

bool VornRewardedAds::IsReady() {
  if (VornAdOverlay::IsOpen()) return false;
  return AdAvailable();
}

void VornRewardedAds::Show(const std::string& location, std::function<void(bool)> onResult) {
  const vorn::PublisherSettings& st = Settings();
  // A second rewarded video while one is up is refused; so is one with no fill.
  const bool refused = VornAdOverlay::IsOpen() || st.failure == vorn::AdFailure::NotReady;
  vorn::AnalyticsLog::Append(kVorn, "ad_request",
                             {{"format", "rewarded"}, {"location", location}, {"shown", !refused}});
  if (refused) {
    if (onResult) onResult(false);
    return;
  }
  // Wrapped only after the refusal check, so a refused request does not start the quiet time.
  std::function<void(bool)> answer = NotingRewardedEnd(std::move(onResult));
  if (st.adsMode != vorn::AdsMode::Simulated) {
    // Off and Instant answer inside this call. NotReady was refused above, so None gives true
    // while CloseEarly and NeverClose give false.
    answer(st.failure == vorn::AdFailure::None);
    return;
  }
  VornAdOverlay::Open(VornAdOverlay::Kind::Rewarded, location, st.rewardedSeconds,
                      std::move(answer));
}

void VornInterstitials::Show(const std::string& location, std::function<void()> onContinue) {
  const vorn::PublisherSettings& st = Settings();
  // Every request is recorded, with whether it played and why not.
  const std::string skipped = InterstitialSkipReason();
  nlohmann::json fields = {
      {"format", "interstitial"}, {"location", location}, {"shown", skipped.empty()}};
  if (!skipped.empty()) fields["skipped"] = skipped;
  vorn::AnalyticsLog::Append(kVorn, "ad_request", std::move(fields));
  if (!skipped.empty()) {
    if (onContinue) onContinue();
    return;
  }
  // The interval counts from the showing, not the closing: with 60 seconds, an ad shown at 100 and
  // closed at 103 holds back the next until 160.
  S().lastInterstitialAt = Now();
  // Instant mode: the ad counts as shown and the game goes on at once.
  if (st.adsMode != vorn::AdsMode::Simulated) {
    if (onContinue) onContinue();
    return;
  }
  // The overlay hands a bool to its callback for both kinds of ad; an interstitial has no reward,
  // so it is dropped.
  VornAdOverlay::Open(VornAdOverlay::Kind::Interstitial, location, st.interstitialSeconds,
                      [onContinue = std::move(onContinue)](bool) {
                        if (onContinue) onContinue();
                      });
}

void VornBanners::Show() {
  VornState& s = S();
  // Recorded in every mode, so isShown can be true while no strip is drawn.
  s.bannerShown = true;
  if (Settings().adsMode != vorn::AdsMode::Simulated) return;
  // Built at the first simulated Show and kept across scene loads; after that Show and Hide only
  // switch it on and off.
  if (!s.banner) {
    // A strip along the bottom edge, over the game, as a phone banner sits.
    // The game's canvases keep the strip's height clear (the safe area).
    GameObject& root = uikit::CanvasRoot("Vorn Banner", 950);
    // Fitted to the safe area, this canvas would itself be moved by the height its strip reserves.
    root.GetComponent<Canvas>()->fitSafeArea = false;
    DontDestroyOnLoad(root);
    RectTransform& strip =
        uikit::Box("Strip", root.transform(), {0, 0}, {1, 0}, {0, kBannerHeight}, {0, kBannerHeight * 0.5f});
    strip.gameObject().AddComponent<BottomReserve>().SetHeight(kBannerHeight);
    uikit::AddImage(strip, UiSprites::WhitePixel(), Color(0.14f, 0.12f, 0.20f, 0.92f));
    uikit::AddLabel(uikit::Fill("Label", strip.transform()), "Advertisement", 40,
                    Color(0.85f, 0.82f, 0.90f, 1.0f));
    s.banner = Ref<GameObject>(root);
  }
  s.banner->SetActive(true);
}

void VornBanners::Hide() {
  VornState& s = S();
  s.bannerShown = false;
  if (s.banner) s.banner->SetActive(false);
}

bool VornBanners::isShown() {
  return S().bannerShown;
}

// --- analytics and remote configuration --------------------------------------------

void VornAnalytics::LogEvent(int targets, const std::string& eventName,
                             const nlohmann::json& eventParams, bool timed, bool vornInternal) {
  // Parameters that are not an object, such as null, are logged as an empty object, so the field
  // keeps one shape.
  vorn::AnalyticsLog::Append(
      kVorn, "event",
      {{"name", eventName},
       {"params", eventParams.is_object() ? eventParams : nlohmann::json::object()},
       {"targets", targets},
       {"timed", timed},
       {"internal", vornInternal}});
}

std::string VornAnalytics::GetStringValue(const std::string& key) {
  const VornState& s = S();
  // An unfinished fetch, an absent key and an empty value all look alike to the caller.
  // ParsePacingValue refuses empty text, so the publisher settings then stay in force.
  if (!s.fetchComplete) return {};
  auto it = s.remote.find(key);
  return it == s.remote.end() ? std::string() : it->second;
}

bool VornAnalytics::IsRemoteFetchComplete() {
  return S().fetchComplete;
}

CallbackList<bool>& VornAnalytics::OnRemoteFetchCompletedEvent() {
  return S().fetchCompleted;
}

void VornAnalytics::BeginRemoteFetch() {
  VornState& s = S();
  if (s.fetchStarted) return;
  // Set before the never-answers return, so that mode also counts as started and only
  // CompleteRemoteFetch can then deliver values.
  s.fetchStarted = true;
  if (Settings().remoteNeverAnswers) return;
  const float latency = std::max(0.0f, Settings().remoteLatencySeconds);
  s.fetchTimer = Tweens::DelayedCall(latency, [] {
    // The file is read when the timer fires, not when the fetch begins. The check keeps it from
    // overwriting values that were pushed meanwhile.
    if (!S().fetchComplete) CompleteFetch(ReadRemoteFile());
  });
}

void VornAnalytics::CompleteRemoteFetch(std::map<std::string, std::string> values) {
  // Marking the fetch as started keeps a later BeginRemoteFetch from scheduling a timer, and the
  // kill stops one already waiting, so the file does not replace pushed values.
  S().fetchStarted = true;
  S().fetchTimer.Kill();
  CompleteFetch(std::move(values));
}

// --- game progression --------------------------------------------------------------

void VornGameProgression::MissionStarted(int missionID, const nlohmann::json& additionalParams) {
  // Keeps the highest mission, so replaying an early one does not bring back the first-levels
  // rule: after mission 7, starting mission 2 leaves 7.
  S().levelReached = std::max(S().levelReached, missionID);
  vorn::AnalyticsLog::Append(kVorn, "mission_started",
                             {{"missionID", missionID}, {"params", additionalParams}});
}

void VornGameProgression::MissionComplete(const nlohmann::json& additionalParams) {
  vorn::AnalyticsLog::Append(kVorn, "mission_complete", {{"params", additionalParams}});
}

void VornGameProgression::LevelUp(int level, const nlohmann::json& additionalParams) {
  vorn::AnalyticsLog::Append(kVorn, "level_up", {{"level", level}, {"params", additionalParams}});
}

// --- consent -------------------------------------------------------------------------

int VornPrivacySettings::CustomConsentGetConsent() {
  const int v = PlayerPrefs::GetInt(kConsentKey, Unknown);
  // A stored number that is neither answer, say 7, reads as Unknown, so callers meet only the
  // enum's values.
  return (v == NPA || v == PA) ? v : Unknown;
}

void VornPrivacySettings::SetConsent(bool accepted) {
  // A failed store is reported, but the answer still goes to the analytics log.
  if (!PlayerPrefs::SetInt(kConsentKey, accepted ? PA : NPA)) {
    Debug::LogError("consent: the answer could not be stored");
  }
  vorn::AnalyticsLog::Append(kVorn, "consent", {{"accepted", accepted}});
}

// --- browser -------------------------------------------------------------------------

void Browser::OpenURL(const std::string& url) {
  // A case-sensitive test of the start of the address. A refused one is left out of the warning
  // and writes no analytics line.
  if (url.rfind("https://", 0) != 0) {
    Debug::LogWarning("browser: refused to open a non-https address");
    return;
  }
  // Offline build: the address is logged rather than handed to a browser.
  Debug::Log("browser: open " + url);
  vorn::AnalyticsLog::Append(kVorn, "open_url", {{"url", url}});
}

// --- second analytics service ------------------------------------------------------------

void StatsService::Initialize() {
  VornState& s = S();
  // A repeated call writes no second init line until ResetAll clears the flag.
  if (s.statsInitialised) return;
  s.statsInitialised = true;
  vorn::AnalyticsLog::Append(kStats, "init", {});
}

void StatsService::AddProgressionEvent(ProgressionStatus status, const std::string& progression) {
  // Any status other than Start is logged as "complete", so a new enum value would need its own
  // case here.
  vorn::AnalyticsLog::Append(kStats, "progression",
                             {{"status", status == ProgressionStatus::Start ? "start" : "complete"},
                              {"name", progression}});
}

void StatsService::AddDesignEvent(const std::string& eventName, float value) {
  vorn::AnalyticsLog::Append(kStats, "design", {{"name", eventName}, {"value", value}});
}

}  // namespace cw
