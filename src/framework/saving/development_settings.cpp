/*
 * Turns the development settings JSON into a DevelopmentSettings value. Load starts from the
 * defaults and hands a usable JSON object to from_json, which takes the version as text and
 * resolves both enumerations through ReadEnum. Bad values do not stop the load: the field
 * concerned falls back to a default.
 */
#include "framework/saving/development_settings.h"

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/io/storage.h"

namespace cw::qel::game {
namespace {

// Enumerations are accepted by name or by number.
template <class E>
E ReadEnum(const nlohmann::json& j, const char* key, E fallback,
           std::initializer_list<std::pair<const char*, E>> names) {
  auto it = j.find(key);
  // An absent key is a normal case and gives the fallback without a warning.
  if (it == j.end()) return fallback;
  if (it->is_number_integer()) {
    const int v = it->get<int>();
    // A number counts only if it belongs to a listed enumerator, so no out-of-range value is cast
    // into E. For applicationMode, 1 gives Release just as "Release" does, while 5 ends in the
    // warning and gives Development.
    for (const auto& [name, value] : names) {
      if (static_cast<int>(value) == v) return value;
    }
  } else if (it->is_string()) {
    const std::string s = it->get<std::string>();
    for (const auto& [name, value] : names) {
      if (s == name) return value;
    }
  }
  Debug::LogWarning(std::string("DevelopmentSettings: unknown value of ") + key);
  return fallback;
}

}  // namespace

void from_json(const nlohmann::json& j, DevelopmentSettings& s) {
  // A version that is absent or not a string leaves the field as it was, which is "0.0" when
  // called from Load.
  if (auto it = j.find("saveVersion"); it != j.end() && it->is_string()) {
    s.saveVersion = it->get<std::string>();
  }
  s.applicationMode = ReadEnum(j, "applicationMode", ApplicationMode::Development,
                               {{"Development", ApplicationMode::Development},
                                {"Release", ApplicationMode::Release}});
  s.debugLevel = ReadEnum(j, "debugLevel", DebugLevel::Default,
                          {{"Default", DebugLevel::Default},
                           {"HighLevel", DebugLevel::HighLevel},
                           {"DontShow", DebugLevel::DontShow}});
}

DevelopmentSettings DevelopmentSettings::Load() {
  DevelopmentSettings settings;
  std::optional<nlohmann::json> json = Resources::LoadJson(kResourcePath);
  if (!json || !json->is_object()) {
    Debug::LogWarning("DevelopmentSettings asset is missing; using the defaults");
    return settings;
  }
  from_json(*json, settings);
  return settings;
}

}  // namespace cw::qel::game
