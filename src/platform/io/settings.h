#pragma once
// Stored settings: a small typed key-value store in "settings.db" in the data
// folder. Every Set is durable when it returns, so Save has nothing left to do.
// Reading a key stored with another type gives the default.
//
// Reads never throw: a store that cannot be used logs an error and gives the
// defaults. Writes that do not reach the disk throw std::runtime_error.

#include <string>
#include <string_view>

namespace cw {

class PlayerPrefs {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Nothing to do: every write is already on disk.
  static void Save();

  // Closes the database; the next call opens it again from the current data
  // folder. A change of data folder also reopens it on the next call.
  static void Close();

  static constexpr const char* kFileName = "settings.db";
};

}  // namespace cw
