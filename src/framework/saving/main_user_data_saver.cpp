#include "framework/saving/main_user_data_saver.h"

#include "framework/saving/development_settings_provider.h"
#include "framework/saving/save_utility.h"
#include "platform/io/settings.h"
#include "platform/io/storage.h"

namespace cw {

void Qel_GameManagement_MainUserDataSaver::CreateDirectoryIfNotExists() {
  const std::string folder = Qel_SavingSystem_SaveUtility::FolderPath();
  if (!Storage::DirectoryExists(folder)) Storage::CreateDirectory(folder);
}

void Qel_GameManagement_MainUserDataSaver::DeleteSaveFiles() {
  const std::string folder = Qel_SavingSystem_SaveUtility::FolderPath();
  Storage::DeleteDirectory(folder);
  Storage::CreateDirectory(folder);
  PlayerPrefs::DeleteAll();
}

void Qel_GameManagement_MainUserDataSaver::SaveMainFile() {
  Qel_GameManagement_GameSettingsSaveData record;
  record.version = DevelopmentSettingsProvider::Instance().developmentSetting.saveVersion;
  Qel_SavingSystem_SavingManager::SaveData(record);
}

bool Qel_GameManagement_MainUserDataSaver::DeleteSaveFilesIfOldVersion() {
  CreateDirectoryIfNotExists();
  const auto stored =
      Qel_SavingSystem_SavingManager::ReadData<Qel_GameManagement_GameSettingsSaveData>();
  const std::string& current =
      DevelopmentSettingsProvider::Instance().developmentSetting.saveVersion;
  if (stored.version == current) return false;
  DeleteSaveFiles();
  SaveMainFile();
  return true;
}

}  // namespace cw
