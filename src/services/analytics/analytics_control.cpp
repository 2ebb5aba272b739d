/*
 * Turns level, design-choice and consent actions into calls to two analytics back ends. StartLevel
 * and EndLevel ask LevelContext which of two routes to take: a mission with a progression event
 * for a regular level, or a logged event with a design event for a VIP one. The RV overloads go
 * straight to the VIP route. Mission and VIP payloads read the coin balance when the event is
 * sent.
 */
#include "services/analytics/analytics_control.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/core/input.h"
#include "platform/io/settings.h"
#include "services/ads/level_context.h"
#include "services/progress/player_progress.h"
#include "services/publisher/publisher_settings.h"
#include "services/publisher/vorn_sdk.h"

namespace cw {
namespace {
constexpr int kTargets = 4;

int Money() {
  return PlayerProgress::Money();
}

// A float the way the design event names print it: 85 -> "85", 2.5 -> "2.5".
std::string Decimal(float value) {
  std::ostringstream out;
  // The classic locale keeps a decimal comma ("2,5") out of the name whatever the global locale.
  // The default precision is six digits, so 1000000 prints as "1e+06".
  out.imbue(std::locale::classic());
  out << value;
  return out.str();
}
}  // namespace

void AnalyticsControl::UseThisInsteadOfCreate() {
  Input::SetMultiTouchEnabled(false);
  VornCore::Setup();
  StatsService::Initialize();
}

// Asks only while consent is Unknown, so a call after a stored answer shows nothing.
void AnalyticsControl::AskConsentAtFirstLaunch() {
  // With real ads only: tests and the automatic player's instant ads have no one to ask.
  if (vorn::PublisherSettings::Current().adsMode == vorn::AdsMode::Simulated &&
      VornPrivacySettings::CustomConsentGetConsent() == VornPrivacySettings::Unknown) {
    VornPrivacySettings::ShowPrivacySettings();
  }
}

// CurrentLevel counts from zero on the regular route: 4 is reported as level 5. The VIP route
// passes 4 on unchanged and turns index 2 into id 3; a regular level ignores the index.
void AnalyticsControl::StartLevel(int CurrentLevel, int vipLevelDataIndexIfRv) {
  if (LevelContext::IsVipLevel()) {
    StartVipLevel(CurrentLevel, vipLevelDataIndexIfRv + 1);
  } else {
    StartRegularLevel(CurrentLevel + 1);
  }
}

// Asks for the VIP state again, so it must not change between start and end, or the two events go
// down different routes.
void AnalyticsControl::EndLevel(int CurrentLevel, int idIfRv) {
  if (LevelContext::IsVipLevel()) {
    EndVipLevel(CurrentLevel, idIfRv + 1);
  } else {
    EndRegularLevel(CurrentLevel + 1);
  }
}

// Reports the number of the level after the finished one: 4, which EndLevel reports as level 5,
// gives 6.
void AnalyticsControl::LevelUp(int CurrentLevel) {
  VornGameProgression::LevelUp(CurrentLevel + 2, nlohmann::json::object());
}

void AnalyticsControl::StartRVLevel(int currentLevel, RVGameType rvGameType) {
  StartVipLevel(currentLevel, GetRvIDForMiniGames(static_cast<int>(rvGameType)));
}

void AnalyticsControl::EndRVLevel(int currentLevel, RVGameType rvGameType) {
  EndVipLevel(currentLevel, GetRvIDForMiniGames(static_cast<int>(rvGameType)));
}

// An int argument picks this overload and is a zero-based VIP index; an RVGameType picks the one
// that numbers mini-games.
void AnalyticsControl::StartRVLevel(int currentLevel, int vipLevelIndex) {
  StartVipLevel(currentLevel, vipLevelIndex + 1);
}

void AnalyticsControl::EndRVLevel(int currentLevel, int vipLevelIndex) {
  EndVipLevel(currentLevel, vipLevelIndex + 1);
}

void AnalyticsControl::StartRegularLevel(int level) {
  VornGameProgression::MissionStarted(level, GetData());
  StatsService::AddProgressionEvent(StatsService::ProgressionStatus::Start,
                                    "Level" + std::to_string(level));
}

void AnalyticsControl::EndRegularLevel(int level) {
  VornGameProgression::MissionComplete(GetData());
  StatsService::AddProgressionEvent(StatsService::ProgressionStatus::Complete,
                                    "Level" + std::to_string(level));
}

void AnalyticsControl::StartVipLevel(int level, int id) {
  VornAnalytics::LogEvent(kTargets, "VIPLevelStarted", GetVipData(level, id), false, false);
  SetDesignEvent(DesignEventType::VipLevel, "Start", static_cast<float>(level));
}

void AnalyticsControl::EndVipLevel(int level, int id) {
  VornAnalytics::LogEvent(kTargets, "VIPLevelCompleted", GetVipData(level, id), false, false);
  SetDesignEvent(DesignEventType::VipLevel, "Complete", static_cast<float>(level));
}

// Mini-game ids follow the VIP ids: with 10 VIP levels, index 9 has id 10 and game type 0 gets 11.
// They shift when the VIP count changes.
int AnalyticsControl::GetRvIDForMiniGames(int rvGameType) const {
  return rvGameType + LevelContext::VipLevelCount() + 1;
}

nlohmann::json AnalyticsControl::GetData() const {
  return {{"missionStartedType", "new"}, {"CoinBalance", Money()}};
}

nlohmann::json AnalyticsControl::GetVipData(int lastMissionID, int id) const {
  return {{"lastMissionID", lastMissionID}, {"VIPLevelID", id}, {"CoinBalance", Money()}};
}

std::string AnalyticsControl::DesignEventName(DesignEventType type, const std::string& name,
                                              float value) {
  // Both tables are indexed by the enum's value, so a new type needs an entry in each and a higher
  // bound below. Index 4 with "Start" and 12 gives "VipLevel:Start:Level12".
  static const char* const kNames[] = {"DIYColor", "DIYDecorations", "PicturesWall",
                                       "Store",    "VipLevel",       "Generic"};
  static const char* const kSuffixes[] = {":Color", ":Decorations", ":Level",
                                          ":Level", ":Level",       ":Value"};
  const int i = static_cast<int>(type);
  // The empty name tells SetDesignEvent to send nothing.
  if (i < 0 || i > 5) return {};
  return std::string(kNames[i]) + ":" + name + kSuffixes[i] + Decimal(value);
}

void AnalyticsControl::SetDesignEvent(DesignEventType type, const std::string& name, float value) {
  const std::string event = DesignEventName(type, name, value);
  if (!event.empty()) StatsService::AddDesignEvent(event, value);
}

// The value argument is ignored and 0 is sent, since the choice itself is the last part of the
// event name. A type without a case sends nothing.
void AnalyticsControl::SetDesignEvent(DesignChooseEventType type, const std::string& name, float) {
  switch (type) {
    case DesignChooseEventType::CandleChoose:
      StatsService::AddDesignEvent("CandleChoose:CandleChoose:" + name, 0.0f);
      break;
    case DesignChooseEventType::ChooseMold:
      StatsService::AddDesignEvent("ChooseMold:Type:" + name, 0.0f);
      break;
    case DesignChooseEventType::ChoosePopit:
      StatsService::AddDesignEvent("ChoosePopit:Type:" + name, 0.0f);
      break;
  }
}

void AnalyticsControl::SetDesignEvent(const std::string& designName, float eventVal) {
  StatsService::AddDesignEvent(designName, eventVal);
}

// Unknown, the state AskConsentAtFirstLaunch looks for, gives false.
bool AnalyticsControl::ShouldShowPtivacySettings() const {
  const int consent = VornPrivacySettings::CustomConsentGetConsent();
  return consent == VornPrivacySettings::NPA || consent == VornPrivacySettings::PA;
}

void AnalyticsControl::PrivacySettingsButtonClick() {
  VornPrivacySettings::ShowPrivacySettings();
}

void AnalyticsControl::PrivacyPolicyButtonClick() {
  Browser::OpenURL(vorn::PublisherSettings::Current().privacyPolicyUrl);
}

void AnalyticsControl::TermsOfUseButtonClick() {
  Browser::OpenURL(vorn::PublisherSettings::Current().termsOfUseUrl);
}

// The level is compared as passed, so it must use the same numbering as levelsOfRateUs.
bool AnalyticsControl::HasRateUs(int level) const {
  return std::find(levelsOfRateUs.begin(), levelsOfRateUs.end(), level) != levelsOfRateUs.end();
}

bool AnalyticsControl::RateUs() {
  return true;
}

CW_REGISTER_COMPONENT(AnalyticsControl);

}  // namespace cw
