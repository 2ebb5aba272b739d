/*
 * Builds the publisher settings by laying two JSON files over the struct's defaults. Load applies
 * the asset folder's file first and the persistent data folder's second, so a key usable in both
 * ends with the latter's value. Keys are checked one by one, and a value of the wrong kind leaves
 * its field as it was. Current keeps one loaded copy and hands out a mutable reference to it.
 */
#include "services/publisher/publisher_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "platform/base/log.h"
#include "platform/io/storage.h"

namespace cw::vorn {
namespace {

// Writes out only on success, so a default or a value from the earlier file survives an absent or
// unusable key.
void ReadFloat(const nlohmann::json& j, const char* key, float& out) {
  if (!j.contains(key)) return;
  if (j[key].is_number() && std::isfinite(j[key].get<double>())) {
    out = j[key].get<float>();
  } else {
    Debug::LogWarning(std::string("publisher settings: '") + key + "' is not a number");
  }
}

void ReadInt(const nlohmann::json& j, const char* key, int& out) {
  if (!j.contains(key)) return;
  // The parser stores 3.0 as floating point, so it is refused here although it is whole.
  if (j[key].is_number_integer()) {
    out = j[key].get<int>();
  } else {
    Debug::LogWarning(std::string("publisher settings: '") + key + "' is not a whole number");
  }
}

void ReadString(const nlohmann::json& j, const char* key, std::string& out) {
  if (!j.contains(key)) return;
  if (j[key].is_string()) {
    out = j[key].get<std::string>();
  } else {
    Debug::LogWarning(std::string("publisher settings: '") + key + "' is not text");
  }
}

void Apply(const nlohmann::json& j, PublisherSettings& s) {
  if (!j.is_object()) return;
  std::string text;
  ReadString(j, "ads", text);
  if (!text.empty() && !ParseAdsMode(text, s.adsMode)) {
    Debug::LogWarning("publisher settings: unknown ads mode '" + text + "'");
  }
  // ReadString leaves text alone when the key is absent; without this, "instant" from the ads key
  // would be tried as a failure mode and logged as unknown.
  text.clear();
  ReadString(j, "failure", text);
  if (!text.empty() && !ParseAdFailure(text, s.failure)) {
    Debug::LogWarning("publisher settings: unknown failure mode '" + text + "'");
  }
  ReadFloat(j, "fillRate", s.fillRate);
  ReadFloat(j, "rewardedSeconds", s.rewardedSeconds);
  ReadFloat(j, "interstitialSeconds", s.interstitialSeconds);
  ReadFloat(j, "watchdogSeconds", s.watchdogSeconds);
  ReadFloat(j, "remoteLatencySeconds", s.remoteLatencySeconds);
  ReadFloat(j, "interstitialIntervalSeconds", s.interstitialIntervalSeconds);
  ReadInt(j, "interstitialFirstLevel", s.interstitialFirstLevel);
  ReadFloat(j, "interstitialAfterRewardedSeconds", s.interstitialAfterRewardedSeconds);
  if (j.contains("remoteNeverAnswers") && j["remoteNeverAnswers"].is_boolean()) {
    s.remoteNeverAnswers = j["remoteNeverAnswers"].get<bool>();
  }
  // The privacy pages must be https addresses; anything else keeps the default.
  std::string url;
  ReadString(j, "privacyPolicyUrl", url);
  if (url.rfind("https://", 0) == 0) s.privacyPolicyUrl = url;
  url.clear();
  ReadString(j, "termsOfUseUrl", url);
  if (url.rfind("https://", 0) == 0) s.termsOfUseUrl = url;
}

void ApplyFile(const std::filesystem::path& path, PublisherSettings& s) {
  std::optional<std::vector<std::uint8_t>> bytes;
  try {
    bytes = Storage::ReadAllBytes(path);
  } catch (const std::exception& e) {
    Debug::LogError(std::string("publisher settings: ") + e.what() + "; it is left out");
    return;
  }
  if (!bytes) return;
  // The last argument turns parse exceptions off, so malformed text comes back as a discarded
  // value.
  const nlohmann::json j = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
  if (j.is_discarded()) {
    Debug::LogError("publisher settings: " + path.string() + " is not valid JSON");
    return;
  }
  Apply(j, s);
}

}  // namespace

PublisherSettings& PublisherSettings::Current() {
  static PublisherSettings current = Load();
  return current;
}

PublisherSettings PublisherSettings::Load() {
  PublisherSettings s;
  ApplyFile(std::filesystem::path(Storage::assetDir()) / "publisher.json", s);
  ApplyFile(std::filesystem::path(Storage::persistentDataPath()) / "publisher.json", s);
  // Clamped after both files so that the final value is the one limited: 1.5 becomes 1.0.
  s.fillRate = std::clamp(s.fillRate, 0.0f, 1.0f);
  return s;
}

// Leaves out untouched when nothing matches, which lets Apply pass the live field directly. The
// match is case-sensitive: "Off" is refused.
bool ParseAdsMode(const std::string& text, AdsMode& out) {
  if (text == "off")
    out = AdsMode::Off;
  else if (text == "instant")
    out = AdsMode::Instant;
  else if (text == "simulated")
    out = AdsMode::Simulated;
  else
    return false;
  return true;
}

bool ParseAdFailure(const std::string& text, AdFailure& out) {
  if (text == "none")
    out = AdFailure::None;
  else if (text == "not-ready")
    out = AdFailure::NotReady;
  else if (text == "close-early")
    out = AdFailure::CloseEarly;
  else if (text == "never-close")
    out = AdFailure::NeverClose;
  else
    return false;
  return true;
}

}  // namespace cw::vorn
