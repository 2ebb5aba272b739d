#pragma once
// The record store: one ".save" file per record class (plus an extra id), in
// the folder "data" of the persistent data folder.
//
// The game never stops over its saves: a record that cannot be read for any
// reason reads as its defaults (logged), and a save that fails is logged while
// the game goes on with the record in memory. A file that could not be read is
// never overwritten (see RecordFile).

#include <optional>
#include <string>
#include <string_view>

#include "framework/saving/save_records.h"
#include "platform/io/record_file.h"

namespace cw::qel::saving {

class SaveUtility {
 public:
  static constexpr std::string_view FolderName = "data";

  // The first use after the data folder was chosen also removes the ".tmp"
  // files an interrupted save left in it.
  static std::string FolderPath();
  // The folder, "/", the file name and ".save".
  static std::string GetFilePath(std::string_view fileName);

  // Replaces the file with `state`. Failures (no folder, storage error) throw.
  template <SaveRecordClass T>
  static void SaveFile(std::string_view fileName, const T& state) {
    RecordFile::Save(GetFilePath(fileName), state, T::kQualifiedName);
  }
  // Absent when there is no file, when the file cannot be decoded (it is then
  // kept aside as "<file>.corrupt") or cannot be read; the last two are logged.
  template <SaveRecordClass T>
  static std::optional<T> LoadFile(std::string_view fileName) {
    return TryLoadFile<T>(fileName).record;
  }
  // The same, telling which of those it was.
  template <SaveRecordClass T>
  static LoadedRecord<T> TryLoadFile(std::string_view fileName) {
    return RecordFile::Read<T>(GetFilePath(fileName), T::kQualifiedName);
  }
};

class SavingManager {
 public:
  // The stored record, or a record with default values when there is none.
  template <SaveRecordClass T>
  static T ReadData(std::string_view extraId = {}) {
    std::optional<T> loaded = SaveUtility::LoadFile<T>(FileName<T>(extraId));
    return loaded ? std::move(*loaded) : T{};
  }
  // True when the record is on disk; a failure is logged and nothing throws.
  template <SaveRecordClass T>
  static bool SaveData(const T& saveData, std::string_view extraId = {}) {
    try {
      SaveUtility::SaveFile(FileName<T>(extraId), saveData);
      return true;
    } catch (const std::exception& e) {
      ReportSaveFailure(FileName<T>(extraId), e.what());
      return false;
    }
  }
  template <SaveRecordClass T>
  static std::string FileName(std::string_view extraId = {}) {
    std::string name(T::kQualifiedName);
    name += extraId;
    return name;
  }

 private:
  static void ReportSaveFailure(const std::string& fileName, const char* why);
};

class SettingsSaveHelper {
 public:
  static SettingsSaveData GetSettingsSaveData();
  static bool SaveSettingsSaveData(const SettingsSaveData& saveData);
};

}  // namespace cw::qel::saving
