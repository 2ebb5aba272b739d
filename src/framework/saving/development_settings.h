#pragma once
// The development settings asset ("DevelopmentSettings"): the data-layout
// version whose change wipes saved player data, and the application mode.

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace cw {

enum class ApplicationMode { Development = 0, Release = 1 };
enum class DebugLevel { Default = 0, HighLevel = 1, DontShow = 2 };

namespace qel::game {

struct DevelopmentSettings {
  static constexpr const char* kResourcePath = "DevelopmentSettings";

  std::string saveVersion = "0.0";
  ApplicationMode applicationMode = ApplicationMode::Development;
  DebugLevel debugLevel = DebugLevel::Default;

  // Loads the asset; a missing or unreadable asset gives the defaults (logged).
  static DevelopmentSettings Load();
};

// Found by the JSON library through the argument's namespace.
void from_json(const nlohmann::json& j, DevelopmentSettings& s);

}  // namespace qel::game

}  // namespace cw
