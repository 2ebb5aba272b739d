#include "platform/io/settings.h"

#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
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
  SqliteError(const std::string& what, int code, bool foreign = false)
      : std::runtime_error(what), code_(code), foreign_(foreign) {}
  int code() const { return code_; }
  // The file is not a database, its pages are damaged, or its table is not ours.
  bool damaged() const {
    const int primary = code_ & 0xFF;
    return foreign_ || primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
  }
  // Another connection (another process) holds a lock.
  bool busy() const {
    const int primary = code_ & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
  }

 private:
  int code_;
  bool foreign_;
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
    RefuseIfReadOnly("write '" + std::string(key) + "'");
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
    RefuseIfReadOnly("delete '" + std::string(key) + "'");
    StmtUse use(delete_.get());
    BindKey(use.get(), key);
    StepDone(use.get(), "delete '" + std::string(key) + "'");
    cache_.insert_or_assign(std::string(key), std::nullopt);
  }

  void DeleteAll() {
    cache_.clear();
    RefuseIfReadOnly("delete all keys");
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
  // Opens read-write; a store that cannot be written (a read-only or full
  // folder) is opened to be read, so the stored values are still there.
  void OpenOnce(int busyTimeoutMs) {
    try {
      OpenWith(file_.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, busyTimeoutMs);
      return;
    } catch (const SqliteError& e) {
      if (e.busy() || e.damaged() || !Exists()) throw;
      Debug::LogWarning(std::string(e.what()) + "; opening it to be read only");
    }
    try {
      OpenWith("file:" + UriPath() + "?mode=ro", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
               busyTimeoutMs);
    } catch (const SqliteError& e) {
      if (e.busy() || e.damaged()) throw;
      // A WAL database whose -shm cannot be made: the main file as it is on disk.
      OpenWith("file:" + UriPath() + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
               busyTimeoutMs);
    }
  }

  bool Exists() const {
    std::error_code ec;
    return fs::exists(file_, ec);
  }

  // The file name for a URI: '%', '?' and '#' would end or bend it.
  std::string UriPath() const {
    std::string out;
    for (const char c : file_.string()) {
      if (c == '%' || c == '?' || c == '#') {
        static constexpr char kHex[] = "0123456789ABCDEF";
        out += '%';
        out += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
        out += kHex[static_cast<unsigned char>(c) & 0xF];
      } else {
        out += c;
      }
    }
    return out;
  }

  void OpenWith(const std::string& name, int flags, int busyTimeoutMs) {
    Release();
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    db_.reset(raw);  // closed by the handle even when the open failed
    if (rc != SQLITE_OK) throw Error("open", rc);
    sqlite3_extended_result_codes(db_.get(), 1);
    sqlite3_busy_timeout(db_.get(), busyTimeoutMs);
    const bool readOnly = (flags & SQLITE_OPEN_READONLY) != 0;
    // The table is looked at before anything is written: a file that is not
    // ours is moved aside as it was.
    const bool hasTable = HasTable();
    if (hasTable) CheckSchema();
    if (!readOnly) SetJournalMode();
    Exec(Storage::fsyncEnabled() ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=OFF");
    if (!hasTable) {
      Exec(
          "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER, ivalue INTEGER, "
          "fvalue REAL, svalue TEXT)");
    }
    select_ = Prepare("SELECT type, ivalue, fvalue, svalue FROM prefs WHERE key = ?1");
    if (!readOnly) {
      upsert_ = Prepare(
          "INSERT INTO prefs(key, type, ivalue, fvalue, svalue) VALUES(?1, ?2, ?3, ?4, ?5) "
          "ON CONFLICT(key) DO UPDATE SET type = excluded.type, ivalue = excluded.ivalue, "
          "fvalue = excluded.fvalue, svalue = excluded.svalue");
      delete_ = Prepare("DELETE FROM prefs WHERE key = ?1");
      deleteAll_ = Prepare("DELETE FROM prefs");
    }
    sqlite3_busy_timeout(db_.get(), kOpenBusyTimeoutMs);
    readOnly_ = readOnly || sqlite3_db_readonly(db_.get(), "main") == 1;
    if (readOnly_) {
      Debug::LogError("PlayerPrefs: '" + file_.string() +
                      "' can only be read; new values are kept in memory for this run");
    }
  }

  // WAL when it can be had; a folder where its -wal cannot be made keeps the
  // rollback journal the file has.
  void SetJournalMode() {
    std::string mode;
    try {
      mode = QueryText("PRAGMA journal_mode=WAL");
    } catch (const SqliteError& e) {
      if (e.busy() || e.damaged()) throw;
      mode = QueryText("PRAGMA journal_mode");
      Debug::LogWarning(std::string(e.what()) + "; it keeps its journal mode '" + mode + "'");
      return;
    }
    if (mode != "wal") {
      Debug::LogWarning("PlayerPrefs: '" + file_.string() + "' runs in journal mode '" + mode +
                        "' instead of WAL");
    }
  }

  bool HasTable() {
    StmtPtr stmt = Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
    const int rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) throw Error("read the schema", rc);
    return rc == SQLITE_ROW;
  }

  // A "prefs" table of another program is not ours to write into.
  void CheckSchema() {
    static constexpr const char* kColumns[] = {"key", "type", "ivalue", "fvalue", "svalue"};
    StmtPtr stmt = Prepare("PRAGMA table_info(prefs)");
    std::size_t n = 0;
    bool same = true;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
      const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 1));
      same = same && n < std::size(kColumns) && name != nullptr &&
             std::string_view(name) == kColumns[n];
      ++n;
    }
    if (rc != SQLITE_DONE) throw Error("read the schema", rc);
    if (!same || n != std::size(kColumns)) {
      throw SqliteError(
          "PlayerPrefs: '" + file_.string() + "' has a 'prefs' table of another layout",
          SQLITE_ERROR, true);
    }
  }

  // One transaction around several writes: all of them or none reach the disk.
 public:
  void Begin() { Exec("BEGIN IMMEDIATE"); }
  void Commit() { Exec("COMMIT"); }
  void Rollback() {
    cache_.clear();  // what the failed statements put there was not kept
    if (db_ && sqlite3_get_autocommit(db_.get()) == 0) {
      sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
  }

 private:
  void RefuseIfReadOnly(const std::string& what) const {
    if (!readOnly_ || upsert_) return;
    throw SqliteError("PlayerPrefs: cannot " + what + " in '" + file_.string() +
                          "': " + sqlite3_errstr(SQLITE_READONLY),
                      SQLITE_READONLY);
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
  bool readOnly_ = false;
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

  // Stores all of `writes` in one transaction; true when they are on disk.
  bool PutMany(const std::vector<std::pair<std::string, std::optional<Value>>>& writes) {
    FollowDataFolder();
    const bool usable = Store() != nullptr;
    bool inMemory = false;
    for (const auto& [key, value] : writes) {
      if (!usable || unseen_.contains(key)) {
        unseen_.emplace(key);
        memory_.insert_or_assign(key, value);
        inMemory = true;
      } else {
        pending_.insert_or_assign(key, value);
      }
    }
    Flush();
    bool saved = !inMemory;
    for (const auto& write : writes) saved = saved && !pending_.contains(write.first);
    if (!saved) {
      std::string keys;
      for (const auto& write : writes) keys += (keys.empty() ? "'" : ", '") + write.first + "'";
      Debug::LogError("PlayerPrefs: " + keys +
                      " are not saved; they are kept in memory for this run");
    }
    return saved;
  }

  bool Open() {
    FollowDataFolder();
    if (!Run([](SettingsStore& s) { s.ReadThrough(); })) return false;
    Flush();
    return true;
  }

  // One look without waiting long: whether the store can be read now.
  PlayerPrefs::Availability TryOpen() {
    FollowDataFolder();
    if (Store(true) == nullptr) {
      return failed_ ? PlayerPrefs::Availability::Unusable : PlayerPrefs::Availability::Busy;
    }
    if (!Run([](SettingsStore& s) { s.ReadThrough(); })) {
      return failed_ ? PlayerPrefs::Availability::Unusable : PlayerPrefs::Availability::Busy;
    }
    return PlayerPrefs::Availability::Ready;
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
  // `lookNow`: also before the next retry is due, waiting only briefly.
  SettingsStore* Store(bool lookNow = false) {
    if (store_) return store_.get();
    if (failed_) return nullptr;
    const auto now = std::chrono::steady_clock::now();
    if (!lookNow && retryAt_ && now < *retryAt_) return nullptr;
    const fs::path file = fs::path(Storage::persistentDataPath()) / PlayerPrefs::kFileName;
    auto store = std::make_unique<SettingsStore>(file);
    try {
      try {
        store->Open(retryAt_ || lookNow ? kRetryBusyTimeoutMs : kOpenBusyTimeoutMs);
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

  // Writes every pending value in one transaction: a crash keeps all of them
  // or none. When it fails they all stay pending for the next write.
  void Flush() {
    if (pending_.empty()) return;
    const bool ok = Run([&](SettingsStore& s) {
      s.Begin();
      try {
        for (const auto& [key, value] : pending_) {
          if (value) {
            s.Set(key, *value);
          } else {
            s.Delete(key);
          }
        }
        s.Commit();
      } catch (...) {
        s.Rollback();
        throw;
      }
    });
    if (ok) pending_.clear();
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
  return GetIntInRange(key, defaultValue, std::numeric_limits<int>::min(),
                       std::numeric_limits<int>::max());
}

int PlayerPrefs::GetIntInRange(std::string_view key, int defaultValue, int min, int max) {
  const auto v = Lookup(key);
  if (!v || v->type != ValueType::Int) return defaultValue;
  if (v->i >= min && v->i <= max) return static_cast<int>(v->i);
  const int used = v->i < min ? min : max;
  Debug::LogWarning("PlayerPrefs: stored '" + std::string(key) + "' = " + std::to_string(v->i) +
                    " is outside " + std::to_string(min) + ".." + std::to_string(max) + "; " +
                    std::to_string(used) + " is used");
  return used;
}

bool PlayerPrefs::SetIntsTogether(const std::vector<IntWrite>& writes) {
  std::vector<std::pair<std::string, std::optional<Value>>> values;
  values.reserve(writes.size());
  for (const auto& [key, value] : writes) {
    values.emplace_back(
        key, value ? std::optional<Value>(Value{ValueType::Int, *value, 0.0, {}}) : std::nullopt);
  }
  Prefs& prefs = Prefs::Instance();
  std::lock_guard lock(prefs.mutex);
  return prefs.PutMany(values);
}

PlayerPrefs::Availability PlayerPrefs::TryOpen() {
  Prefs& prefs = Prefs::Instance();
  std::lock_guard lock(prefs.mutex);
  return prefs.TryOpen();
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
