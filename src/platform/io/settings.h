#pragma once
// Stored settings: a small typed key-value store in "settings.db" in the data
// folder. Every write is durable when it returns true, so Save has nothing left
// to do. Reading a key stored with another type gives the default.
//
// Nothing here throws. A store that cannot be used logs an error and gives the
// defaults. A write that does not reach the disk is logged, returns false and
// is kept in memory: reads in this run see it. It is written later in the run
// when the store works again, unless the game never saw the key's stored
// value (the store could not be read then): such a key is not written at all
// in this run, so a value the game could not read is never overwritten. A
// store locked by another process is tried again about once a second.
// A database found damaged, at open or by any later statement, is moved aside
// to "settings.db.corrupt" (with its -wal and -shm) and started again, once.

#include <string>
#include <string_view>

namespace cw {

class PlayerPrefs {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");

  static bool SetInt(std::string_view key, int value);
  static bool SetFloat(std::string_view key, float value);
  static bool SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static bool DeleteKey(std::string_view key);
  // All or nothing: false (logged, nothing deleted) when the store cannot be used.
  static bool DeleteAll();

  // Opens the store now and reads through it once, so a damaged database is
  // found and replaced before the game reads a key; false (logged) when the
  // store cannot be used. Every other call opens it on demand.
  static bool Open();

  // Nothing to do: every write is already on disk.
  static void Save();

  // Writes what is still pending, then closes the database; the next call
  // opens it again from the current data folder. A change of data folder also
  // closes it (writes pending for the old folder that cannot be written are
  // dropped with a logged error).
  static void Close();

  static constexpr const char* kFileName = "settings.db";
};

}  // namespace cw
