/*
 * Maps record names to paths in the save folder and serves the settings record through
 * SavingManager. Paths are built through FolderPath, which also clears leftover temporary files
 * once the data folder changes.
 */
#include "framework/saving/save_utility.h"

#include <atomic>

#include "platform/base/log.h"
#include "platform/io/storage.h"

namespace cw::qel::saving {

namespace {
// The data folder generation whose save folder was already swept.
std::atomic<std::uint64_t> g_sweptGeneration{~std::uint64_t{0}};
}  // namespace

std::string SaveUtility::FolderPath() {
  std::string folder = Storage::persistentDataPath() + "/" + std::string(FolderName);
  const std::uint64_t generation = Storage::dataDirGeneration();
  // The exchange stores the generation and returns the previous one in a single atomic step, so of
  // several threads arriving together one does the sweep. At generation 1, the first call sees the
  // initial marker and sweeps; the next sees 1 and skips it.
  if (g_sweptGeneration.exchange(generation) != generation) Storage::RemoveStaleTempFiles(folder);
  return folder;
}

void SavingManager::ReportSaveFailure(const std::string& fileName, const char* why) {
  Debug::LogError("SaveData: cannot save '" + fileName + "' (" + why +
                  "); the game goes on with it in memory");
}

std::string SaveUtility::GetFilePath(std::string_view fileName) {
  return FolderPath() + "/" + std::string(fileName) + ".save";
}

SettingsSaveData SettingsSaveHelper::GetSettingsSaveData() {
  return SavingManager::ReadData<SettingsSaveData>();
}

bool SettingsSaveHelper::SaveSettingsSaveData(const SettingsSaveData& saveData) {
  return SavingManager::SaveData(saveData);
}

}  // namespace cw::qel::saving
