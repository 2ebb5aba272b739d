#include "services/audio/settings_record.h"

#include <string>

#include "framework/saving/save_utility.h"
#include "platform/io/storage.h"

namespace cw {

void UpdateSettingsRecord(const std::function<void(qel::saving::SettingsSaveData&)>& change) {
  // Neither call throws: a record that cannot be read gives the defaults and a
  // save that fails is logged (and never replaces a file that could not be read).
  qel::saving::SettingsSaveData record = qel::saving::SettingsSaveHelper::GetSettingsSaveData();
  change(record);
  // A switch may be flipped before the first entry to the game made the folder.
  const std::string folder = qel::saving::SaveUtility::FolderPath();
  if (!Storage::DirectoryExists(folder) && !Storage::CreateDirectory(folder)) return;
  qel::saving::SettingsSaveHelper::SaveSettingsSaveData(record);
}

}  // namespace cw
