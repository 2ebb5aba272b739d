#include "platform/io/settings.h"

#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <system_error>

#include "platform/base/log.h"
#include "platform/io/storage.h"

namespace cw {
namespace fs = std::filesystem;

namespace {

enum class ValueType : int { Int = 1, Float = 2, String = 3 };

struct Value {
  ValueType type = ValueType::Int;
  std::int64_t i = 0;
  double f = 0.0;
  std::string s;
};

struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalizer {
  void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using DbPtr = std::unique_ptr<sqlite3, DbCloser>;
using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// Resets a cached statement after each use so it holds no lock and no bindings.
class StmtUse {
 public:
  explicit StmtUse(sqlite3_stmt* stmt) : stmt_(stmt) {}
  ~StmtUse() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  StmtUse(const StmtUse&) = delete;
  StmtUse& operator=(const StmtUse&) = delete;
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_;
};

class SqliteError : public std::runtime_error {
 public:
  SqliteError(const std::string& what, int code) : std::runtime_error(what), code_(code) {}
  int code() const { return code_; }
  // The file is not a database or its pages are damaged.
  bool damaged() const {
    const int primary = code_ & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
  }
  // Another connection (another process) holds a lock.
  bool busy() const {
    const int primary = code_ & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
  }

 private:
  int code_;
};

bool RenameIfPresent(const fs::path& from, const fs::path& to) {
  if (std::rename(from.c_str(), to.c_str()) == 0) return true;
  if (errno == ENOENT) {
    std::error_code ec;
    fs::remove(to, ec);  // never leave a stale companion next to a newer copy
    return true;
  }
  return false;
}

// How long an open waits for another process's lock; later retries only look.
constexpr int kOpenBusyTimeoutMs = 2000;
constexpr int kRetryBusyTimeoutMs = 50;
constexpr auto kBusyRetryInterval = std::chrono::seconds(1);

// One open settings database with its statements and a read cache.
class SettingsStore {
 public:
  explicit SettingsStore(fs::path file) : file_(std::move(file)) {}

  const fs::path& file() const { return file_; }

  // Opens (creating when needed). Throws SqliteError.
  void Open(int busyTimeoutMs) { OpenOnce(busyTimeoutMs); }

  // Moves the damaged database aside and starts a new one.
  void Recreate() {
    // Renamed while still open: closing a damaged database makes SQLite delete
    // its -wal, which may hold the only good copy of recent writes.
    MoveAside();
    Release();
    cache_.clear();
    OpenOnce(kOpenBusyTimeoutMs);
  }

  std::optional<Value> Get(std::string_view key) {
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    StmtUse use(select_.get());
    BindKey(use.get(), key);
    const int rc = sqlite3_step(use.get());
    std::optional<Value> out;
    if (rc == SQLITE_ROW) {
      Value v;
      v.type = static_cast<ValueType>(sqlite3_column_int(use.get(), 0));
      v.i = sqlite3_column_int64(use.get(), 1);
      v.f = sqlite3_column_double(use.get(), 2);
      const auto* text = sqlite3_column_text(use.get(), 3);
      if (text != nullptr) {
        v.s.assign(reinterpret_cast<const char*>(text),
                   static_cast<std::size_t>(sqlite3_column_bytes(use.get(), 3)));
      }
      out = std::move(v);
    } else if (rc != SQLITE_DONE) {
      throw Error("read '" + std::string(key) + "'", rc);
    }
    cache_.insert_or_assign(std::string(key), out);
    return out;
  }

  void Set(std::string_view key, const Value& value) {
    if (auto it = cache_.find(key); it != cache_.end()) cache_.erase(it);
    StmtUse use(upsert_.get());
    sqlite3_stmt* s = use.get();
    BindKey(s, key);
    Check(sqlite3_bind_int(s, 2, static_cast<int>(value.type)), "bind");
    Check(
        value.type == ValueType::Int ? sqlite3_bind_int64(s, 3, value.i) : sqlite3_bind_null(s, 3),
        "bind");
    Check(value.type == ValueType::Float ? sqlite3_bind_double(s, 4, value.f)
                                         : sqlite3_bind_null(s, 4),
          "bind");
    Check(value.type == ValueType::String
              ? sqlite3_bind_text64(s, 5, value.s.data(), value.s.size(), SQLITE_TRANSIENT,
                                    SQLITE_UTF8)
              : sqlite3_bind_null(s, 5),
          "bind");
    StepDone(s, "write '" + std::string(key) + "'");
    cache_.insert_or_assign(std::string(key), value);
  }

  void Delete(std::string_view key) {
    if (auto it = cache_.find(key); it != cache_.end()) cache_.erase(it);
    StmtUse use(delete_.get());
    BindKey(use.get(), key);
    StepDone(use.get(), "delete '" + std::string(key) + "'");
    cache_.insert_or_assign(std::string(key), std::nullopt);
  }

  void DeleteAll() {
    cache_.clear();
    StmtUse use(deleteAll_.get());
    StepDone(use.get(), "delete all keys");
  }

  // Reads through the whole table once, so damaged pages show now.
  void ReadThrough() {
    StmtPtr stmt = Prepare("SELECT count(*) FROM prefs");
    const int rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_ROW) throw Error("read the settings", rc);
  }

 private:
  void OpenOnce(int busyTimeoutMs) {
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(file_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw);  // closed by the handle even when the open failed
    if (rc != SQLITE_OK) throw Error("open", rc);
    sqlite3_extended_result_codes(db_.get(), 1);
    sqlite3_busy_timeout(db_.get(), busyTimeoutMs);

    const std::string mode = QueryText("PRAGMA journal_mode=WAL");
    if (mode != "wal") {
      Debug::LogWarning("PlayerPrefs: '" + file_.string() + "' runs in journal mode '" + mode +
                        "' instead of WAL");
    }
    Exec(Storage::fsyncEnabled() ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=OFF");
    Exec(
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type INTEGER, ivalue INTEGER, "
        "fvalue REAL, svalue TEXT)");
    select_ = Prepare("SELECT type, ivalue, fvalue, svalue FROM prefs WHERE key = ?1");
    upsert_ = Prepare(
        "INSERT INTO prefs(key, type, ivalue, fvalue, svalue) VALUES(?1, ?2, ?3, ?4, ?5) "
        "ON CONFLICT(key) DO UPDATE SET type = excluded.type, ivalue = excluded.ivalue, "
        "fvalue = excluded.fvalue, svalue = excluded.svalue");
    delete_ = Prepare("DELETE FROM prefs WHERE key = ?1");
    deleteAll_ = Prepare("DELETE FROM prefs");
    sqlite3_busy_timeout(db_.get(), kOpenBusyTimeoutMs);
    if (sqlite3_db_readonly(db_.get(), "main") == 1) {
      Debug::LogError("PlayerPrefs: '" + file_.string() +
                      "' can only be read; new values are kept in memory for this run");
    }
  }

  void Release() {
    select_.reset();
    upsert_.reset();
    delete_.reset();
    deleteAll_.reset();
    db_.reset();
  }

  void MoveAside() {
    const std::string base = file_.string();
    const bool moved = RenameIfPresent(base, base + ".corrupt") &&
                       RenameIfPresent(base + "-wal", base + ".corrupt-wal") &&
                       RenameIfPresent(base + "-shm", base + ".corrupt-shm");
    if (!moved) {
      const int err = errno;
      throw std::runtime_error("cannot move '" + base +
                               "' aside: " + std::generic_category().message(err));
    }
  }

  SqliteError Error(const std::string& what, int rc) const {
    std::string message = "PlayerPrefs: cannot " + what + " in '" + file_.string() + "': ";
    message += db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(rc);
    return SqliteError(message, rc);
  }

  void Check(int rc, const char* what) const {
    if (rc != SQLITE_OK) throw Error(what, rc);
  }

  void Exec(const char* sql) {
    StmtPtr stmt = Prepare(sql);
    StepDone(stmt.get(), sql);
  }

  std::string QueryText(const char* sql) {
    StmtPtr stmt = Prepare(sql);
    const int rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_ROW) throw Error(sql, rc);
    const auto* text = sqlite3_column_text(stmt.get(), 0);
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
  }

  StmtPtr Prepare(const char* sql) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    StmtPtr stmt(raw);
    if (rc != SQLITE_OK) throw Error(std::string("prepare \"") + sql + "\"", rc);
    return stmt;
  }

  void StepDone(sqlite3_stmt* stmt, const std::string& what) {
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) throw Error(what, rc);
  }

  void BindKey(sqlite3_stmt* stmt, std::string_view key) const {
    Check(sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
          "bind");
  }

  fs::path file_;
  DbPtr db_;
  StmtPtr select_;
  StmtPtr upsert_;
  StmtPtr delete_;
  StmtPtr deleteAll_;
  // Known keys and known-missing keys (nullopt); every write goes to the disk first.
  std::map<std::string, std::optional<Value>, std::less<>> cache_;
};

// The process-wide store behind the static front. Nothing here throws: a
// store that cannot be used gives the defaults. A write that fails while the
// store is open waits in `pending_` and goes to the disk with the next write
// that succeeds. A key the game could not read (the store was unusable, or the
// read failed) is never written in this run: its stored value may be the
// player's, and the game only saw the default; its writes stay in `memory_`.
// Reads see `pending_`, then `memory_`, then the disk.
class Prefs {
 public:
  static Prefs& Instance() {
    static Prefs prefs;
    return prefs;
  }

  std::mutex mutex;

  std::optional<Value> Get(std::string_view key) {
    FollowDataFolder();
    if (auto it = pending_.find(key); it != pending_.end()) return it->second;
    if (auto it = memory_.find(key); it != memory_.end()) return it->second;
    std::optional<Value> out;
    if (!Run([&](SettingsStore& s) { out = s.Get(key); })) unseen_.emplace(key);
    return out;
  }

  // Stores `value` (nullopt deletes the key); true when it is on disk.
  bool Put(std::string_view key, std::optional<Value> value) {
    FollowDataFolder();
    const bool unseen = unseen_.contains(key) || Store() == nullptr;
    if (unseen) {
      unseen_.emplace(key);
      memory_.insert_or_assign(std::string(key), std::move(value));
    } else {
      pending_.insert_or_assign(std::string(key), std::move(value));
      Flush();
      if (!pending_.contains(key)) return true;
    }
    Debug::LogError("PlayerPrefs: '" + std::string(key) +
                    "' is not saved; it is kept in memory for this run");
    return false;
  }

  bool Open() {
    FollowDataFolder();
    if (!Run([](SettingsStore& s) { s.ReadThrough(); })) return false;
    Flush();
    return true;
  }

  bool DeleteAll() {
    FollowDataFolder();
    if (Run([](SettingsStore& s) { s.DeleteAll(); })) {
      pending_.clear();
      memory_.clear();
      unseen_.clear();  // every key is known now: there are none
      return true;
    }
    Debug::LogError("PlayerPrefs: cannot delete the stored settings; nothing was deleted");
    return false;
  }

  // Writes what is pending, then closes; the next call opens the store again.
  void Close() {
    Flush();
    Reset();
  }

 private:
  // A change of data folder closes the store of the old one; what waits for
  // it goes to its own folder or nowhere.
  void FollowDataFolder() {
    const std::uint64_t generation = Storage::dataDirGeneration();
    if (generation == generation_) return;
    if (store_) Flush();
    Reset();
    generation_ = generation;
  }

  void Reset() {
    const std::size_t lost = pending_.size() + memory_.size();
    if (lost > 0) {
      Debug::LogError("PlayerPrefs: " + std::to_string(lost) +
                      " setting(s) could not be saved and are lost with this run");
    }
    pending_.clear();
    memory_.clear();
    unseen_.clear();
    store_.reset();
    failed_ = false;
    repaired_ = false;
    retryAt_.reset();
  }

  // The open store, or nullptr when it cannot be used now (logged once).
  SettingsStore* Store() {
    if (store_) return store_.get();
    if (failed_) return nullptr;
    const auto now = std::chrono::steady_clock::now();
    if (retryAt_ && now < *retryAt_) return nullptr;
    const fs::path file = fs::path(Storage::persistentDataPath()) / PlayerPrefs::kFileName;
    auto store = std::make_unique<SettingsStore>(file);
    try {
      try {
        store->Open(retryAt_ ? kRetryBusyTimeoutMs : kOpenBusyTimeoutMs);
      } catch (const SqliteError& e) {
        if (!e.damaged()) throw;
        repaired_ = true;
        RecreateDamaged(*store, e.what());
      }
    } catch (const SqliteError& e) {
      if (e.busy()) {
        if (!retryAt_) {
          Debug::LogError(std::string(e.what()) +
                          "; another process holds the settings; they are kept in memory and "
                          "the store is tried again");
        }
        retryAt_ = now + kBusyRetryInterval;
        return nullptr;
      }
      return Fail(e.what());
    } catch (const std::exception& e) {
      return Fail(e.what());
    }
    if (retryAt_) Debug::Log("PlayerPrefs: '" + file.string() + "' is free again");
    retryAt_.reset();
    store_ = std::move(store);
    return store_.get();
  }

  SettingsStore* Fail(const std::string& why) {
    failed_ = true;
    store_.reset();
    Debug::LogError(why +
                    "; settings fall back to their defaults and new values are kept in "
                    "memory for this run");
    return nullptr;
  }

  static void RecreateDamaged(SettingsStore& store, const std::string& why) {
    store.Recreate();
    Debug::LogError("PlayerPrefs: '" + store.file().string() + "' is damaged (" + why +
                    "); moved it aside to '" + store.file().string() +
                    ".corrupt' and started a new one");
  }

  // Runs `op` on the store. Damage found by any statement moves the database
  // aside and starts a new one, once per store; `op` then runs again.
  template <class Op>
  bool Run(Op&& op) {
    SettingsStore* store = Store();
    if (store == nullptr) return false;
    try {
      op(*store);
      return true;
    } catch (const SqliteError& e) {
      if (!e.damaged()) {
        Debug::LogError(e.what());
        return false;
      }
      if (repaired_) {
        Fail(std::string(e.what()) + "; it was already started again once");
        return false;
      }
      repaired_ = true;
      try {
        RecreateDamaged(*store, e.what());
      } catch (const std::exception& again) {
        Fail(std::string(e.what()) + "; " + again.what());
        return false;
      }
    } catch (const std::exception& e) {
      Fail(e.what());
      return false;
    }
    // Once more, on the new database.
    try {
      op(*store);
      return true;
    } catch (const SqliteError& e) {
      if (e.damaged()) {
        Fail(e.what());
      } else {
        Debug::LogError(e.what());
      }
    } catch (const std::exception& e) {
      Fail(e.what());
    }
    return false;
  }

  // Writes the pending values in key order; stops at the first failure.
  void Flush() {
    while (!pending_.empty()) {
      auto it = pending_.begin();
      const bool ok = Run([&](SettingsStore& s) {
        if (it->second) {
          s.Set(it->first, *it->second);
        } else {
          s.Delete(it->first);
        }
      });
      if (!ok) return;
      pending_.erase(it);
    }
  }

  std::unique_ptr<SettingsStore> store_;
  bool failed_ = false;
  bool repaired_ = false;
  std::optional<std::chrono::steady_clock::time_point> retryAt_;
  std::map<std::string, std::optional<Value>, std::less<>> pending_;
  std::map<std::string, std::optional<Value>, std::less<>> memory_;
  std::set<std::string, std::less<>> unseen_;
  std::uint64_t generation_ = Storage::dataDirGeneration();
};

std::optional<Value> Lookup(std::string_view key) {
  Prefs& prefs = Prefs::Instance();
  std::lock_guard lock(prefs.mutex);
  return prefs.Get(key);
}

bool Write(std::string_view key, std::optional<Value> value) {
  Prefs& prefs = Prefs::Instance();
  std::lock_guard lock(prefs.mutex);
  return prefs.Put(key, std::move(value));
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  const auto v = Lookup(key);
  return v && v->type == ValueType::Int ? static_cast<int>(v->i) : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  const auto v = Lookup(key);
  return v && v->type == ValueType::Float ? static_cast<float>(v->f) : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  auto v = Lookup(key);
  return v && v->type == ValueType::String ? std::move(v->s) : std::string(defaultValue);
}

bool PlayerPrefs::SetInt(std::string_view key, int value) {
  return Write(key, Value{ValueType::Int, value, 0.0, {}});
}

bool PlayerPrefs::SetFloat(std::string_view key, float value) {
  return Write(key, Value{ValueType::Float, 0, value, {}});
}

bool PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  return Write(key, Value{ValueType::String, 0, 0.0, std::string(value)});
}

bool PlayerPrefs::HasKey(std::string_view key) {
  return Lookup(key).has_value();
}

bool PlayerPrefs::DeleteKey(std::string_view key) {
  return Write(key, std::nullopt);
}

bool PlayerPrefs::DeleteAll() {
  Prefs& prefs = Prefs::Instance();
  std::lock_guard lock(prefs.mutex);
  return prefs.DeleteAll();
}

bool PlayerPrefs::Open() {
  Prefs& prefs = Prefs::Instance();
  std::lock_guard lock(prefs.mutex);
  return prefs.Open();
}

void PlayerPrefs::Save() {}

void PlayerPrefs::Close() {
  Prefs& prefs = Prefs::Instance();
  std::lock_guard lock(prefs.mutex);
  prefs.Close();
}

}  // namespace cw
