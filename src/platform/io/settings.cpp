#include "platform/io/settings.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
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

// One open settings database with its statements and a read cache.
class SettingsStore {
 public:
  explicit SettingsStore(fs::path file) : file_(std::move(file)) {}

  // Opens (creating when needed); a damaged file is moved aside and replaced.
  void Open() {
    try {
      OpenOnce();
    } catch (const SqliteError& e) {
      if (!e.damaged()) throw;
      // Renamed while still open: closing a damaged database makes SQLite delete
      // its -wal, which may hold the only good copy of recent writes.
      MoveAside();
      Release();
      Debug::LogError("PlayerPrefs: '" + file_.string() + "' is damaged (" + e.what() +
                      "); moved it aside to '" + file_.string() +
                      ".corrupt' and started a new one");
      OpenOnce();
    }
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

  void Set(std::string_view key, Value value) {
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
    cache_.insert_or_assign(std::string(key), std::move(value));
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

 private:
  void OpenOnce() {
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(file_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw);  // closed by the handle even when the open failed
    if (rc != SQLITE_OK) throw Error("open", rc);
    sqlite3_extended_result_codes(db_.get(), 1);
    sqlite3_busy_timeout(db_.get(), 2000);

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
      throw std::runtime_error("PlayerPrefs: cannot move '" + base +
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

// The process-wide store behind the static front.
class Prefs {
 public:
  static Prefs& Instance() {
    static Prefs prefs;
    return prefs;
  }

  std::mutex mutex;

  // The open store, or nullptr when it cannot be opened (logged once).
  SettingsStore* Store() {
    const std::uint64_t generation = Storage::dataDirGeneration();
    if (generation != generation_) {
      Close();
      generation_ = generation;
    }
    if (store_ || failed_) return store_.get();
    const fs::path file = fs::path(Storage::persistentDataPath()) / PlayerPrefs::kFileName;
    auto store = std::make_unique<SettingsStore>(file);
    try {
      store->Open();
      store_ = std::move(store);
    } catch (const std::runtime_error& e) {
      failed_ = true;
      Debug::LogError(std::string(e.what()) + "; settings fall back to their defaults");
    }
    return store_.get();
  }

  SettingsStore& StoreForWrite() {
    SettingsStore* store = Store();
    if (store == nullptr) throw std::runtime_error("PlayerPrefs: the settings store is not open");
    return *store;
  }

  void Close() {
    store_.reset();
    failed_ = false;
  }

 private:
  std::unique_ptr<SettingsStore> store_;
  bool failed_ = false;
  std::uint64_t generation_ = Storage::dataDirGeneration();
};

std::optional<Value> Lookup(std::string_view key) {
  Prefs& prefs = Prefs::Instance();
  std::lock_guard lock(prefs.mutex);
  SettingsStore* store = prefs.Store();
  if (store == nullptr) return std::nullopt;
  try {
    return store->Get(key);
  } catch (const std::runtime_error& e) {
    Debug::LogError(e.what());
    return std::nullopt;
  }
}

template <class Fn>
void Write(Fn&& fn) {
  Prefs& prefs = Prefs::Instance();
  std::lock_guard lock(prefs.mutex);
  try {
    fn(prefs.StoreForWrite());
  } catch (const std::runtime_error& e) {
    Debug::LogError(e.what());
    throw;
  }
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

void PlayerPrefs::SetInt(std::string_view key, int value) {
  Write([&](SettingsStore& s) { s.Set(key, Value{ValueType::Int, value, 0.0, {}}); });
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
  Write([&](SettingsStore& s) { s.Set(key, Value{ValueType::Float, 0, value, {}}); });
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Write([&](SettingsStore& s) {
    s.Set(key, Value{ValueType::String, 0, 0.0, std::string(value)});
  });
}

bool PlayerPrefs::HasKey(std::string_view key) {
  return Lookup(key).has_value();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  Write([&](SettingsStore& s) { s.Delete(key); });
}

void PlayerPrefs::DeleteAll() {
  Write([](SettingsStore& s) { s.DeleteAll(); });
}

void PlayerPrefs::Save() {}

void PlayerPrefs::Close() {
  Prefs& prefs = Prefs::Instance();
  std::lock_guard lock(prefs.mutex);
  prefs.Close();
}

}  // namespace cw
