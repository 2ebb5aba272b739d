#pragma once
// The record store: one ".save" file per record class (plus an extra id), in
// the folder "data" of the persistent data folder.

#include <optional>
#include <string>
#include <string_view>

#include "framework/saving/save_records.h"
#include "platform/io/record_file.h"

namespace cw::qel::saving {

class SaveUtility {
 public:
  static constexpr std::string_view FolderName = "data";

  static std::string FolderPath();
  // The folder, "/", the file name and ".save".
  static std::string GetFilePath(std::string_view fileName);

  // Replaces the file with `state`. Failures (no folder, storage error) throw.
  template <SaveRecordClass T>
  static void SaveFile(std::string_view fileName, const T& state) {
    RecordFile::Save(GetFilePath(fileName), state, T::kQualifiedName);
  }
  // Absent when there is no file, or when the file cannot be decoded (it is then
  // kept aside as "<file>.corrupt" and a warning is logged).
  template <SaveRecordClass T>
  static std::optional<T> LoadFile(std::string_view fileName) {
    return RecordFile::Load<T>(GetFilePath(fileName), T::kQualifiedName);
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
  template <SaveRecordClass T>
  static void SaveData(const T& saveData, std::string_view extraId = {}) {
    SaveUtility::SaveFile(FileName<T>(extraId), saveData);
  }
  template <SaveRecordClass T>
  static std::string FileName(std::string_view extraId = {}) {
    std::string name(T::kQualifiedName);
    name += extraId;
    return name;
  }
};

class SettingsSaveHelper {
 public:
  static SettingsSaveData GetSettingsSaveData();
  static void SaveSettingsSaveData(const SettingsSaveData& saveData);
};

}  // namespace cw::qel::saving
