#include "framework/saving/main_user_data_saver.h"

#include "framework/saving/development_settings_provider.h"
#include "framework/saving/save_utility.h"
#include "platform/io/settings.h"
#include "platform/io/storage.h"

namespace cw::qel::game {

void MainUserDataSaver::CreateDirectoryIfNotExists() {
  const std::string folder = qel::saving::SaveUtility::FolderPath();
  if (!Storage::DirectoryExists(folder)) Storage::CreateDirectory(folder);
}

void MainUserDataSaver::DeleteSaveFiles() {
  const std::string folder = qel::saving::SaveUtility::FolderPath();
  Storage::DeleteDirectory(folder);
  Storage::CreateDirectory(folder);
  PlayerPrefs::DeleteAll();
}

void MainUserDataSaver::SaveMainFile() {
  GameSettingsSaveData record;
  record.version = DevelopmentSettingsProvider::Instance().developmentSetting.saveVersion;
  qel::saving::SavingManager::SaveData(record);
}

bool MainUserDataSaver::DeleteSaveFilesIfOldVersion() {
  CreateDirectoryIfNotExists();
  const auto stored = qel::saving::SavingManager::ReadData<GameSettingsSaveData>();
  const std::string& current =
      DevelopmentSettingsProvider::Instance().developmentSetting.saveVersion;
  if (stored.version == current) return false;
  DeleteSaveFiles();
  SaveMainFile();
  return true;
}

}  // namespace cw::qel::game
