#include "framework/saving/save_utility.h"

#include "platform/io/storage.h"

namespace cw::qel::saving {

std::string SaveUtility::FolderPath() {
  return Storage::persistentDataPath() + "/" + std::string(FolderName);
}

std::string SaveUtility::GetFilePath(std::string_view fileName) {
  return FolderPath() + "/" + std::string(fileName) + ".save";
}

SettingsSaveData SettingsSaveHelper::GetSettingsSaveData() {
  return SavingManager::ReadData<SettingsSaveData>();
}

void SettingsSaveHelper::SaveSettingsSaveData(const SettingsSaveData& saveData) {
  SavingManager::SaveData(saveData);
}

}  // namespace cw::qel::saving
