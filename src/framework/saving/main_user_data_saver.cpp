/*
 * Decides at launch whether the stored player data still fits the current save version, and wipes
 * it when it does not. The check reads the version record and first sorts out damaged and
 * unreadable ones, which must not be mistaken for an old version. Only a real difference leads to
 * the wipe, followed by writing the new version. That record is written last because it marks the
 * wipe as complete.
 */
#include "framework/saving/main_user_data_saver.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "framework/saving/development_settings_provider.h"
#include "framework/saving/save_utility.h"
#include "platform/base/log.h"
#include "platform/io/settings.h"
#include "platform/io/storage.h"

namespace cw::qel::game {
namespace fs = std::filesystem;

namespace {

using VersionRecord = GameSettingsSaveData;

// Uses the same naming as SavingManager::SaveData, so the record that is read, spared by the wipe
// and rewritten is one and the same file.
std::string VersionFileName() {
  return qel::saving::SavingManager::FileName<VersionRecord>();
}

fs::path VersionFilePath() {
  return qel::saving::SaveUtility::GetFilePath(VersionFileName());
}

// The reference points into the provider singleton and is valid only while that component lives;
// the first call may create the provider.
const std::string& CurrentVersion() {
  return DevelopmentSettingsProvider::Instance().developmentSetting.saveVersion;
}

bool IsCorruptCopy(const fs::path& path) {
  const std::string name = path.filename().string();
  // Matches the marker anywhere in the name, so copies with something after ".corrupt" are kept
  // too.
  return name.find(".corrupt") != std::string::npos;
}

// Deletes everything in the data folder but the version record and the
// ".corrupt" copies; true when nothing else is left.
bool DeleteFolderContents(const fs::path& folder) {
  std::error_code ec;
  // A folder that does not exist has nothing to delete and counts as success.
  if (!fs::exists(fs::symlink_status(folder, ec))) return true;
  // Matches the directory entry because both paths start from FolderPath(). If the folder were
  // passed in another spelling, the comparison would fail and the version record would be deleted
  // with the rest.
  const fs::path keep = VersionFilePath();
  fs::directory_iterator it(folder, ec);
  bool ok = true;
  // Listing errors go to `ec` and end the loop; deletion errors have their own code, so one
  // stubborn entry is logged and the remaining ones are still removed.
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const fs::path& entry = it->path();
    if (entry == keep || IsCorruptCopy(entry)) continue;
    std::error_code removeError;
    fs::remove_all(entry, removeError);
    if (removeError) {
      Debug::LogError("SaveData: cannot delete '" + entry.string() + "': " + removeError.message());
      ok = false;
    }
  }
  if (ec) {
    Debug::LogError("SaveData: cannot list '" + folder.string() + "': " + ec.message());
    ok = false;
  }
  return ok;
}

}  // namespace

bool MainUserDataSaver::CreateDirectoryIfNotExists() {
  const std::string folder = qel::saving::SaveUtility::FolderPath();
  return Storage::DirectoryExists(folder) || Storage::CreateDirectory(folder);
}

bool MainUserDataSaver::DeleteSaveFiles() {
  // Settings first: when the store cannot be used nothing at all is deleted,
  // rather than the files on every launch while the settings stay.
  if (!PlayerPrefs::DeleteAll()) return false;
  return DeleteFolderContents(qel::saving::SaveUtility::FolderPath()) &&
         CreateDirectoryIfNotExists();
}

bool MainUserDataSaver::SaveMainFile() {
  VersionRecord record;
  record.version = CurrentVersion();
  return qel::saving::SavingManager::SaveData(record);
}

bool MainUserDataSaver::DeleteSaveFilesIfOldVersion() {
  CreateDirectoryIfNotExists();
  const std::string& current = CurrentVersion();
  // Reading an undecodable record also moves it aside, so this status is seen in one run only;
  // later runs find the record missing with the copy beside it.
  const auto stored = qel::saving::SaveUtility::TryLoadFile<VersionRecord>(VersionFileName());
  // A missing record whose damaged copy is beside it: an earlier run moved it
  // aside and could not write it again.
  const bool lostToDamage = stored.status == RecordStatus::Undecodable ||
                            (stored.status == RecordStatus::Missing &&
                             Storage::FileExists(RecordFile::CorruptPath(VersionFilePath())));
  if (lostToDamage) {
    Debug::LogError("SaveData: the save-version record '" + VersionFilePath().string() +
                    "' could not be decoded; the player's data is kept and the record is "
                    "written again with version " +
                    current);
    // Once this is written, the next launch finds equal versions. If the write fails, the missing
    // record and its ".corrupt" copy lead back to this branch.
    SaveMainFile();
    return false;
  }
  // Must come before the comparison: an unreadable record has no content and would otherwise pass
  // for version "0.0" and could trigger a wipe.
  if (stored.status == RecordStatus::Unreadable) {
    Debug::LogError("SaveData: the save-version record '" + VersionFilePath().string() +
                    "' cannot be read; the player's data is kept and the check runs again at "
                    "the next launch");
    return false;
  }
  // A missing record counts as the default "0.0". If the current version is also "0.0" nothing
  // happens; if it is "1.2", the wipe runs and "1.2" is stored.
  const std::string storedVersion =
      stored.record ? stored.record->version : VersionRecord{}.version;
  if (storedVersion == current) return false;

  Debug::Log(stored.record ? "SaveData: save version " + storedVersion + " differs from " +
                                 current + "; deleting the saved player data"
                           : "SaveData: no save version is stored; starting version " + current);
  // The short circuit keeps the old version in place when deletion fails: with "1.0" stored and
  // "1.1" current, the record still says "1.0" and the next launch tries again.
  if (!DeleteSaveFiles() || !SaveMainFile()) {
    Debug::LogError("SaveData: the wipe for save version " + current +
                    " did not finish; it runs again at the next launch");
    return false;
  }
  return true;
}

}  // namespace cw::qel::game
