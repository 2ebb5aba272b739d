#include "services/audio/settings_record.h"

#include <exception>
#include <string>

#include "framework/saving/save_utility.h"
#include "platform/base/log.h"
#include "platform/io/storage.h"

namespace cw {

void UpdateSettingsRecord(const std::function<void(Qel_SavingSystem_SettingsSaveData&)>& change) {
  try {
    Qel_SavingSystem_SettingsSaveData record =
        Qel_SavingSystem_SettingsSaveHelper::GetSettingsSaveData();
    change(record);
    // A switch may be flipped before the first entry to the game made the folder.
    const std::string folder = Qel_SavingSystem_SaveUtility::FolderPath();
    if (!Storage::DirectoryExists(folder) && !Storage::CreateDirectory(folder)) return;
    Qel_SavingSystem_SettingsSaveHelper::SaveSettingsSaveData(record);
  } catch (const std::exception& e) {
    Debug::LogError(std::string("Settings: cannot save the settings record: ") + e.what());
  }
}

}  // namespace cw
