#include "services/audio/settings_record.h"

#include <exception>
#include <string>

#include "framework/saving/save_utility.h"
#include "platform/base/log.h"
#include "platform/io/storage.h"

namespace cw {

void UpdateSettingsRecord(const std::function<void(qel::saving::SettingsSaveData&)>& change) {
  try {
    qel::saving::SettingsSaveData record = qel::saving::SettingsSaveHelper::GetSettingsSaveData();
    change(record);
    // A switch may be flipped before the first entry to the game made the folder.
    const std::string folder = qel::saving::SaveUtility::FolderPath();
    if (!Storage::DirectoryExists(folder) && !Storage::CreateDirectory(folder)) return;
    qel::saving::SettingsSaveHelper::SaveSettingsSaveData(record);
  } catch (const std::exception& e) {
    Debug::LogError(std::string("Settings: cannot save the settings record: ") + e.what());
  }
}

}  // namespace cw
