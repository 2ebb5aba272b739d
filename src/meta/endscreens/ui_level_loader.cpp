/*
 * Steps through a configured list of loader screens, one per successful CheckAndSet, and keeps the
 * position as a small JSON record in PlayerPrefs. Awake reads the record; CheckAndSet advances it
 * and stores it for the next run.
 */
#include "meta/endscreens/ui_level_loader.h"

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/io/settings.h"

namespace cw {

UiLevelLoaderData UiLevelLoaderData::Load() {
  UiLevelLoaderData record;
  const std::string text = PlayerPrefs::GetString(kKey, "");
  if (text.empty()) return record;
  // Exceptions are off here, so broken text yields a discarded value, which is not an object and
  // ends in the default record.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) {
    Debug::LogWarning("UiLevelLoader: the stored record cannot be read; starting afresh");
    return record;
  }
  if (j.contains("indexLoader") && j["indexLoader"].is_number_integer()) {
    record.indexLoader = j["indexLoader"].get<int>();
  }
  if (j.contains("OldPercentage") && j["OldPercentage"].is_number_integer()) {
    record.OldPercentage = j["OldPercentage"].get<int>();
  }
  return record;
}

void UiLevelLoaderData::Save() const {
  const nlohmann::json j = {{"indexLoader", indexLoader}, {"OldPercentage", OldPercentage}};
  if (!PlayerPrefs::SetString(kKey, j.dump())) {
    Debug::LogError("UiLevelLoader: the record could not be stored");
  }
}

void UiLevelLoader::Awake() {
  data = UiLevelLoaderData::Load();
}

bool UiLevelLoader::CheckAndSet(int currentLevel) {
  const int i = data.indexLoader;
  if (i < 0 || static_cast<std::size_t>(i) >= RangeOfLevelsForScreenLoader.size()) return false;
  // Only the first number of the range counts. With ranges (5, 9) and (12, 15) and index 0, level
  // 7 passes; a second call at level 7 fails against 12.
  if (currentLevel < RangeOfLevelsForScreenLoader[static_cast<std::size_t>(i)].first) return false;
  // Without a screen at this index the record still moves on and the result is true.
  if (static_cast<std::size_t>(i) < LoaderScreens.size()) {
    if (BottleScreen* screen = LoaderScreens[static_cast<std::size_t>(i)].get()) {
      screen->gameObject().SetActive(true);
      screen->UpdateBar(100.0f, 0.0f);
    }
  }
  data.OldPercentage = 100;
  ++data.indexLoader;
  data.Save();
  return true;
}

CW_REGISTER_COMPONENT(UiLevelLoader);

}  // namespace cw
