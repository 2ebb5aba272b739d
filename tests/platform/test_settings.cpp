#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/io/settings.h"
#include "platform/io/storage.h"

namespace cw {
namespace {
namespace fs = std::filesystem;

// Another process that opens the database at `path`, runs `takeSql` and holds
// what it took until Release(), when it runs `releaseSql` and exits.
class OtherProcessLock {
 public:
  // Two pipes order the processes: the child reports over locked_ once takeSql has run, then
  // blocks on release_ until Release() writes a byte. If a pipe cannot be made, no child is
  // started and held() stays false.
  OtherProcessLock(const fs::path& path, const char* takeSql, const char* releaseSql) {
    if (::pipe(locked_) != 0 || ::pipe(release_) != 0) return;
    child_ = ::fork();
    if (child_ == 0) {
      // The child opens its own connection after the fork, because SQLite connections must not be
      // carried across one.
      sqlite3* other = nullptr;
      sqlite3_open(path.c_str(), &other);
      sqlite3_exec(other, takeSql, nullptr, nullptr, nullptr);
      char c = 1;
      (void)!::write(locked_[1], &c, 1);
      (void)!::read(release_[0], &c, 1);
      sqlite3_exec(other, releaseSql, nullptr, nullptr, nullptr);
      sqlite3_close(other);
      ::_exit(0);
    }
    char c = 0;
    // Blocks until the child's byte arrives, so the test does not go on before takeSql has run.
    held_ = child_ > 0 && ::read(locked_[0], &c, 1) == 1;
  }
  OtherProcessLock(const OtherProcessLock&) = delete;
  OtherProcessLock& operator=(const OtherProcessLock&) = delete;
  // Release() comes first, while the pipe it writes to is still open; after an earlier call by the
  // test it does nothing.
  ~OtherProcessLock() {
    Release();
    for (int fd : {locked_[0], locked_[1], release_[0], release_[1]}) {
      if (fd >= 0) ::close(fd);
    }
  }

  // True once the other process holds it.
  bool held() const { return held_; }
  // Lets the other process go and waits for it to end; true when it did.
  bool Release() {
    if (child_ <= 0) return false;
    const char c = 0;
    const bool written = ::write(release_[1], &c, 1) == 1;
    int status = 0;
    const bool ended = ::waitpid(child_, &status, 0) == child_;
    // Forgetting the pid makes a second Release() return false instead of waiting for a process
    // already reaped.
    child_ = -1;
    return written && ended;
  }

 private:
  int locked_[2] = {-1, -1};
  int release_[2] = {-1, -1};
  pid_t child_ = -1;
  bool held_ = false;
};

class PlayerPrefsTest : public ::testing::Test {
 protected:
  // mkdtemp replaces the X characters in place, so it needs a writable string. The store is closed
  // before the folder is switched, so nothing from an earlier test's database is carried over.
  PlayerPrefsTest() {
    std::string pattern = (fs::temp_directory_path() / "cw-settings-XXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
    previousSink_ = Debug::SetSink([this](const LogRecord& r) { logs_.push_back(r); });
    PlayerPrefs::Close();
    Storage::SetDataDir(dir_);
  }
  ~PlayerPrefsTest() override {
    PlayerPrefs::Close();
    // The sink captures this, so it is taken out before logs_ is destroyed.
    Debug::SetSink(std::move(previousSink_));
    fs::remove_all(dir_);
  }

  bool LoggedError(std::string_view fragment) const {
    for (const auto& r : logs_) {
      if (r.level == LogLevel::Error && r.message.find(fragment) != std::string::npos) return true;
    }
    return false;
  }

  fs::path db() const { return dir_ / "settings.db"; }

  fs::path dir_;
  std::vector<LogRecord> logs_;
  Debug::Sink previousSink_;
};

TEST_F(PlayerPrefsTest, TypedValuesRoundTripAndSurviveReopening) {
  // The explicit length keeps the embedded NUL; without it the string would end after the first
  // letter.
  const std::string nul("a\0b", 3);
  const std::string sql = "'); DROP TABLE prefs; --";
  PlayerPrefs::SetInt("coins", std::numeric_limits<int>::min());
  PlayerPrefs::SetInt("level", 12);
  PlayerPrefs::SetFloat("volume", 0.3f);
  PlayerPrefs::SetString("name", "Bj\xc3\xb6rk");
  PlayerPrefs::SetString("", "empty key");
  PlayerPrefs::SetString(sql, sql);
  PlayerPrefs::SetString(nul, nul);
  PlayerPrefs::SetInt("level", 13);  // overwrite

  // The first pass reads what was just set and then closes the store; the second has to open the
  // database again and find the same values.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "cached" : "reopened");
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 13);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.3f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Bj\xc3\xb6rk");
    EXPECT_EQ(PlayerPrefs::GetString(""), "empty key");
    EXPECT_EQ(PlayerPrefs::GetString(sql), sql);
    EXPECT_EQ(PlayerPrefs::GetString(nul), nul);
    EXPECT_EQ(PlayerPrefs::GetString("a"), "");  // the NUL did not cut the key
    PlayerPrefs::Save();
    PlayerPrefs::Close();
  }
  EXPECT_TRUE(logs_.empty());
}

TEST_F(PlayerPrefsTest, MissingKeysAndOtherTypesGiveTheDefault) {
  PlayerPrefs::SetInt("i", 5);
  PlayerPrefs::SetFloat("f", 2.5f);
  PlayerPrefs::SetString("s", "text");

  EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("missing", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetFloat("missing", 1.5f), 1.5f);
  EXPECT_EQ(PlayerPrefs::GetString("missing", "dflt"), "dflt");

  // Values are not converted between types: the int 5 read as a float gives the caller's 9.0, not
  // 5.0.
  EXPECT_EQ(PlayerPrefs::GetFloat("i", 9.0f), 9.0f);
  EXPECT_EQ(PlayerPrefs::GetString("i", "x"), "x");
  EXPECT_EQ(PlayerPrefs::GetInt("f", 7), 7);
  EXPECT_EQ(PlayerPrefs::GetString("f"), "");
  EXPECT_EQ(PlayerPrefs::GetInt("s", 3), 3);
  EXPECT_EQ(PlayerPrefs::GetFloat("s"), 0.0f);

  // Setting another type replaces the value and its type.
  PlayerPrefs::SetString("i", "now text");
  EXPECT_EQ(PlayerPrefs::GetInt("i", -2), -2);
  EXPECT_EQ(PlayerPrefs::GetString("i"), "now text");
}

TEST_F(PlayerPrefsTest, HasKeyDeleteKeyAndDeleteAll) {
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetString("b", "2");
  PlayerPrefs::SetFloat("c", 3.0f);
  EXPECT_TRUE(PlayerPrefs::HasKey("a"));

  PlayerPrefs::DeleteKey("a");
  PlayerPrefs::DeleteKey("never-set");
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_EQ(PlayerPrefs::GetInt("a", -1), -1);
  EXPECT_TRUE(PlayerPrefs::HasKey("b"));

  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  EXPECT_FALSE(PlayerPrefs::HasKey("c"));
  // Reopening shows that the deletions reached the database, not just the values in memory.
  PlayerPrefs::Close();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
}

TEST_F(PlayerPrefsTest, DatabaseIsWalWithThePrefsTable) {
  PlayerPrefs::SetInt("k", 41);
  // A second, read-only connection looks at the file while the store is still open; it sees 41
  // although neither Save() nor Close() was called.
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open_v2(db().c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> other(raw, &sqlite3_close);
  auto text = [&](const char* sql) {
    sqlite3_stmt* s = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(other.get(), sql, -1, &s, nullptr), SQLITE_OK) << sql;
    std::string out;
    if (sqlite3_step(s) == SQLITE_ROW) {
      out = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    }
    sqlite3_finalize(s);
    return out;
  };
  EXPECT_EQ(text("PRAGMA journal_mode"), "wal");
  EXPECT_EQ(text("SELECT type || ':' || ivalue FROM prefs WHERE key = 'k'"), "1:41");
}

TEST_F(PlayerPrefsTest, FollowsTheDataFolder) {
  PlayerPrefs::SetInt("where", 1);
  const fs::path other = dir_ / "other";
  // No Close() here: the store has to notice the new folder by itself and later return to the
  // first one with its value intact.
  Storage::SetDataDir(other);
  EXPECT_FALSE(PlayerPrefs::HasKey("where"));
  PlayerPrefs::SetInt("where", 2);
  EXPECT_TRUE(fs::exists(other / "settings.db"));
  Storage::SetDataDir(dir_);
  EXPECT_EQ(PlayerPrefs::GetInt("where"), 1);
}

TEST_F(PlayerPrefsTest, CorruptDatabaseIsMovedAsideAndRecreated) {
  const std::string garbage(8192, 'G');
  std::ofstream(db(), std::ios::binary) << garbage;
  // SQLite finds a write-ahead log by adding -wal to the database name, so the old log must move
  // along with the file or it would sit beside the new database.
  std::ofstream(dir_ / "settings.db-wal", std::ios::binary) << "old wal";

  EXPECT_EQ(PlayerPrefs::GetInt("coins", 4), 4);
  EXPECT_TRUE(LoggedError("settings.db"));
  std::ifstream kept(dir_ / "settings.db.corrupt", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), garbage);
  EXPECT_TRUE(fs::exists(dir_ / "settings.db.corrupt-wal"));

  PlayerPrefs::SetInt("coins", 8);
  PlayerPrefs::Close();
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 8);
}

TEST_F(PlayerPrefsTest, UnusableStoreKeepsWritesInMemoryAndSaysSo) {
  // A plain file where the data folder should be: nothing can be opened.
  const fs::path blocker = dir_ / "blocked";
  std::ofstream(blocker) << "x";
  Storage::SetDataDir(blocker);

  EXPECT_EQ(PlayerPrefs::GetInt("k", 5), 5);
  EXPECT_FALSE(PlayerPrefs::HasKey("k"));
  // The return value tells whether the value was stored, not whether it was accepted: the write
  // fails but 1 is readable below.
  EXPECT_FALSE(PlayerPrefs::SetInt("k", 1));
  EXPECT_TRUE(LoggedError("fall back to their defaults"));
  EXPECT_TRUE(LoggedError("'k' is not saved"));
  EXPECT_EQ(PlayerPrefs::GetInt("k", 5), 1);  // the game goes on with it
  EXPECT_FALSE(PlayerPrefs::DeleteKey("gone"));
  EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
  EXPECT_FALSE(PlayerPrefs::DeleteAll());
  EXPECT_EQ(PlayerPrefs::GetInt("k", 5), 1);  // all or nothing
  EXPECT_TRUE(LoggedError("nothing was deleted"));
  // Failing to open is not taken for corruption, so the blocking file is neither renamed nor
  // changed.
  EXPECT_FALSE(fs::exists(dir_ / "blocked.corrupt"));
  EXPECT_EQ(Storage::ReadAllBytes(blocker), std::vector<std::uint8_t>{'x'});
}

// A database whose header is fine but whose table pages are garbage opens
// cleanly; the first statement that touches the table finds the damage.
TEST_F(PlayerPrefsTest, DamageFoundAfterOpeningIsRepairedOnce) {
  // Twelve values of 1500 bytes make about 18000, well beyond the three blocks of 4096 required
  // below, so there is table data past the first block to damage.
  for (int i = 0; i < 12; ++i)
    PlayerPrefs::SetString("key" + std::to_string(i), std::string(1500, 'v'));
  PlayerPrefs::SetInt("Money", 1234);
  PlayerPrefs::Close();
  std::vector<std::uint8_t> bytes = *Storage::ReadAllBytes(db());
  ASSERT_GT(bytes.size(), 3 * 4096u);
  // The first 4096 bytes stay as they were, which keeps the header readable and lets the database
  // open.
  for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 37);
  {
    std::ofstream out(db(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }

  EXPECT_EQ(PlayerPrefs::GetInt("Money", -1), -1);
  EXPECT_TRUE(LoggedError("is damaged (PlayerPrefs: cannot read 'Money'"));
  EXPECT_EQ(Storage::ReadAllBytes(dir_ / "settings.db.corrupt"), bytes);
  EXPECT_TRUE(PlayerPrefs::SetInt("Money", 5));
  PlayerPrefs::Close();
  EXPECT_EQ(PlayerPrefs::GetInt("Money"), 5);
}

TEST_F(PlayerPrefsTest, ALockHeldByAnotherProcessIsWaitedOutNotFatal) {
  PlayerPrefs::SetInt("Money", 1234);
  PlayerPrefs::Close();
  // Another process takes the database out of WAL mode and holds an exclusive
  // lock, which keeps every other connection out.
  OtherProcessLock lock(db(), "PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE;", "COMMIT;");
  ASSERT_TRUE(lock.held());

  // Locked out: the default, and a write kept in memory.
  EXPECT_EQ(PlayerPrefs::GetInt("Money", -1), -1);
  EXPECT_TRUE(LoggedError("another process"));
  EXPECT_FALSE(PlayerPrefs::SetInt("Money", 10));
  EXPECT_EQ(PlayerPrefs::GetInt("Money"), 10);

  ASSERT_TRUE(lock.Release());
  ::usleep(1100 * 1000);  // past the retry interval

  // The store is used again; the key the game could not read stays in memory
  // for this run, so the stored 1234 is not replaced by a sum built on a default.
  EXPECT_TRUE(PlayerPrefs::SetInt("Level", 8));
  EXPECT_FALSE(PlayerPrefs::SetInt("Money", 20));
  EXPECT_EQ(PlayerPrefs::GetInt("Money"), 20);
  PlayerPrefs::Close();
  EXPECT_EQ(PlayerPrefs::GetInt("Level"), 8);
  // Closing drops the value held in memory, and the 1234 on disk shows again.
  EXPECT_EQ(PlayerPrefs::GetInt("Money"), 1234);
  EXPECT_FALSE(fs::exists(dir_ / "settings.db.corrupt"));
}

TEST_F(PlayerPrefsTest, AWriteThatFailsWhileOpenIsWrittenWithTheNextOne) {
  PlayerPrefs::SetInt("Money", 1);
  // Another process holds the write lock (readers still get in).
  OtherProcessLock lock(db(), "BEGIN IMMEDIATE;", "ROLLBACK;");
  ASSERT_TRUE(lock.held());
  // Unlike in the previous test, Money was already known to the store when the write failed, so
  // the new value can be written later without replacing an unseen one.
  EXPECT_FALSE(PlayerPrefs::SetInt("Money", 2));
  EXPECT_EQ(PlayerPrefs::GetInt("Money"), 2);
  ASSERT_TRUE(lock.Release());

  // Writing Level also writes the pending Money, which is why both are on disk after the reopen.
  EXPECT_TRUE(PlayerPrefs::SetInt("Level", 3));
  PlayerPrefs::Close();
  EXPECT_EQ(PlayerPrefs::GetInt("Money"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("Level"), 3);
}

TEST_F(PlayerPrefsTest, WriteSurvivesTheProcessBeingKilledRightAfter) {
  PlayerPrefs::SetInt("before", 1);
  PlayerPrefs::Close();  // the child must not share our connection

  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // The child ends without Save(), Close() or destructors, so what the parent finds must have
    // been committed by the Set calls themselves.
    PlayerPrefs::SetInt("coins", 1234);
    PlayerPrefs::SetString("name", "kept");
    ::raise(SIGKILL);
    ::_exit(3);  // not reached
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGKILL);

  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1234);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "kept");
  EXPECT_EQ(PlayerPrefs::GetInt("before"), 1);
}

}  // namespace
}  // namespace cw

namespace cw {
namespace {

// The whole number stored under `key` as another connection sees it, or nullopt.
std::optional<long long> OnDisk(const fs::path& db, const char* key) {
  sqlite3* raw = nullptr;
  std::optional<long long> out;
  if (sqlite3_open_v2(db.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(raw, "SELECT ivalue FROM prefs WHERE key = ?1", -1, &st, nullptr) ==
        SQLITE_OK) {
      sqlite3_bind_text(st, 1, key, -1, SQLITE_TRANSIENT);
      if (sqlite3_step(st) == SQLITE_ROW) out = sqlite3_column_int64(st, 0);
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(raw);
  return out;
}

void Sql(const fs::path& db, const char* sql) {
  sqlite3* raw = nullptr;
  sqlite3_open(db.c_str(), &raw);
  sqlite3_exec(raw, sql, nullptr, nullptr, nullptr);
  sqlite3_close(raw);
}

// A "prefs" table of another layout is moved aside like a damaged database,
// so the game's own values can be saved again.
TEST_F(PlayerPrefsTest, AForeignPrefsTableIsMovedAsideAndANewStoreStarted) {
  Sql(db(), "CREATE TABLE prefs(name TEXT, value TEXT); INSERT INTO prefs VALUES('Money', 'x');");
  const auto before = Storage::ReadAllBytes(db());
  EXPECT_EQ(PlayerPrefs::GetInt("Money", 7), 7);
  EXPECT_TRUE(LoggedError("another layout"));
  EXPECT_EQ(Storage::ReadAllBytes(dir_ / "settings.db.corrupt"), before);
  EXPECT_TRUE(PlayerPrefs::SetInt("Money", 20));
  PlayerPrefs::Close();
  EXPECT_EQ(OnDisk(db(), "Money"), 20);
}

TEST_F(PlayerPrefsTest, WritesTogetherReachTheDiskTogetherOrNotAtAll) {
  ASSERT_TRUE(PlayerPrefs::SetInt("Level", 3));
  ASSERT_TRUE(PlayerPrefs::SetInt("Reward", 0));
  {
    // Another process holds the write lock: nothing of the pair may land.
    OtherProcessLock lock(db(), "BEGIN IMMEDIATE;", "COMMIT;");
    ASSERT_TRUE(lock.held());
    EXPECT_FALSE(PlayerPrefs::SetIntsTogether({{"Level", 4}, {"Reward", 100}}));
    EXPECT_EQ(OnDisk(db(), "Level"), 3);
    EXPECT_EQ(OnDisk(db(), "Reward"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 4);  // the run goes on with them
    EXPECT_EQ(PlayerPrefs::GetInt("Reward"), 100);
  }
  // The next write that works takes both with it.
  EXPECT_TRUE(PlayerPrefs::SetIntsTogether({{"Reward", std::nullopt}, {"Money", 100}}));
  PlayerPrefs::Close();
  EXPECT_EQ(OnDisk(db(), "Level"), 4);
  EXPECT_EQ(OnDisk(db(), "Reward"), std::nullopt);
  EXPECT_EQ(OnDisk(db(), "Money"), 100);
}

TEST_F(PlayerPrefsTest, StoredNumbersOutsideTheirRangeAreLoggedAndClamped) {
  ASSERT_TRUE(PlayerPrefs::SetInt("Level", 12));
  PlayerPrefs::Close();
  Sql(db(),
      "INSERT INTO prefs VALUES('Huge', 1, 1099511627776, NULL, NULL);"
      "INSERT INTO prefs VALUES('Negative', 1, -5, NULL, NULL);");
  const struct {
    const char* key;
    int min, max, expected;
    bool logged;
  } rows[] = {
      {"Level", 0, 100, 12, false},  {"Level", 0, 10, 10, true},    {"Negative", 0, 100, 0, true},
      {"Huge", 0, 1000, 1000, true}, {"Missing", 0, 100, 1, false},  // the default, not clamped
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.key);
    logs_.clear();
    EXPECT_EQ(PlayerPrefs::GetIntInRange(row.key, 1, row.min, row.max), row.expected);
    bool warned = false;
    for (const auto& r : logs_) warned = warned || r.message.find(row.key) != std::string::npos;
    EXPECT_EQ(warned, row.logged);
  }
  // A number past what an int holds is not cut to its low bits.
  EXPECT_EQ(PlayerPrefs::GetInt("Huge"), std::numeric_limits<int>::max());
}

TEST_F(PlayerPrefsTest, TheBootCanLookWhetherTheStoreIsFreeWithoutSpoilingAKey) {
  ASSERT_TRUE(PlayerPrefs::SetInt("Money", 1234));
  PlayerPrefs::Close();
  {
    OtherProcessLock lock(db(), "PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE;", "COMMIT;");
    ASSERT_TRUE(lock.held());
    EXPECT_EQ(PlayerPrefs::TryOpen(), PlayerPrefs::Availability::Busy);
    EXPECT_EQ(PlayerPrefs::TryOpen(), PlayerPrefs::Availability::Busy);
  }
  EXPECT_EQ(PlayerPrefs::TryOpen(), PlayerPrefs::Availability::Ready);
  EXPECT_EQ(PlayerPrefs::GetInt("Money"), 1234);
  EXPECT_TRUE(PlayerPrefs::SetInt("Money", 1300));  // it was read, so it is written
  PlayerPrefs::Close();
  EXPECT_EQ(OnDisk(db(), "Money"), 1300);

  Storage::SetDataDir(dir_ / "settings.db" / "no");  // a file where the folder should be
  EXPECT_EQ(PlayerPrefs::TryOpen(), PlayerPrefs::Availability::Unusable);
  Storage::SetDataDir(dir_);
}

}  // namespace
}  // namespace cw
