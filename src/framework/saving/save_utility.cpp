#include "framework/saving/save_utility.h"

#include "platform/io/storage.h"

namespace cw {

std::string Qel_SavingSystem_SaveUtility::FolderPath() {
  return Storage::persistentDataPath() + "/" + std::string(FolderName);
}

std::string Qel_SavingSystem_SaveUtility::GetFilePath(std::string_view fileName) {
  return FolderPath() + "/" + std::string(fileName) + ".save";
}

Qel_SavingSystem_SettingsSaveData Qel_SavingSystem_SettingsSaveHelper::GetSettingsSaveData() {
  return Qel_SavingSystem_SavingManager::ReadData<Qel_SavingSystem_SettingsSaveData>();
}

void Qel_SavingSystem_SettingsSaveHelper::SaveSettingsSaveData(
    const Qel_SavingSystem_SettingsSaveData& saveData) {
  Qel_SavingSystem_SavingManager::SaveData(saveData);
}

}  // namespace cw
