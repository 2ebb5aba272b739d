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
// to "settings.db.corrupt" (with its -wal and -shm) and started again, once;
// so is one whose "prefs" table has another layout. A store that cannot be
// written (WAL mode refused by a read-only or full folder) keeps its journal
// mode or is opened to be read only: the stored values are always read.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cw {

class PlayerPrefs {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");

  static bool SetInt(std::string_view key, int value);
  static bool SetFloat(std::string_view key, float value);
  static bool SetString(std::string_view key, std::string_view value);

  // Several whole numbers in one transaction (nullopt deletes the key): after
  // a crash at any moment either all of them are stored or none is. False
  // (logged) when they are kept in memory instead, as a single write would be.
  using IntWrite = std::pair<std::string, std::optional<int>>;
  static bool SetIntsTogether(const std::vector<IntWrite>& writes);

  // The stored whole number within [min, max]: one outside it (a damaged or
  // edited store) is logged and the nearest bound is used.
  static int GetIntInRange(std::string_view key, int defaultValue, int min, int max);

  static bool HasKey(std::string_view key);
  static bool DeleteKey(std::string_view key);
  // All or nothing: false (logged, nothing deleted) when the store cannot be used.
  static bool DeleteAll();

  // Opens the store now and reads through it once, so a damaged database is
  // found and replaced before the game reads a key; false (logged) when the
  // store cannot be used. Every other call opens it on demand.
  static bool Open();

  // Whether the store can be read now, looking without waiting long (a lock
  // held by another process is Busy). The boot waits on it before the first
  // screen that shows stored progress.
  enum class Availability { Ready, Busy, Unusable };
  static Availability TryOpen();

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
