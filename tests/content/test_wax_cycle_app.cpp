// The shipped game, run as a process from a fresh data folder: the automatic player wins the
// shipped levels (wax-mold and candle-shaping in turn) one after the other through the real
// HUD, the end screens and the reload, and the stored level counters follow.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "content/content.h"
#include "content/levels/level_catalogue.h"
#include "levelflow/game_assets.h"
#include "levelflow/level_kind.h"
#include "meta/photos/candle_photo_saver.h"
#include "meta/photos/photo_ids.h"
#include "meta/photos/photos_taken.h"
#include "meta/read_record.h"
#include "platform/io/settings.h"
#include "platform/io/storage.h"
#include "support/world_fixture.h"

namespace cw::test {
namespace {

const char* App() {
  if (const char* env = std::getenv("CW_APP_BIN"); env != nullptr && env[0] != '\0') return env;
#ifdef CW_APP_BINARY
  return CW_APP_BINARY;
#else
  return nullptr;
#endif
}

struct AppRun {
  int exitCode = -1;
  std::vector<nlohmann::json> lines;
};

AppRun Autoplay(const std::string& app, const std::filesystem::path& data, int levels,
                const std::string& ads = "--ads instant") {
  const std::string command = "'" + app + "' --headless --autoplay --levels " +
                              std::to_string(levels) + " " + ads + " --data-dir '" + data.string() +
                              "' 2>/dev/null";
  AppRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::string line;
  std::array<char, 4096> chunk{};
  while (std::fgets(chunk.data(), static_cast<int>(chunk.size()), pipe) != nullptr) {
    line += chunk.data();
    if (line.empty() || line.back() != '\n') continue;
    if (line.front() == '{') {
      nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
      if (!j.is_discarded()) run.lines.push_back(std::move(j));
    }
    line.clear();
  }
  const int status = ::pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// A stored whole number of the game's settings, or -1.
int StoredInt(const std::filesystem::path& data, const std::string& key) {
  sqlite3* db = nullptr;
  int value = -1;
  if (sqlite3_open_v2((data / "settings.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
      SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT ivalue FROM prefs WHERE key = ?", -1, &st, nullptr) ==
        SQLITE_OK) {
      sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(st) == SQLITE_ROW) value = sqlite3_column_int(st, 0);
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return value;
}

std::vector<nlohmann::json> JsonLines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.push_back(nlohmann::json::parse(line, nullptr, false));
  }
  return lines;
}

// The analytics stream of the first three levels (three wax-mold levels) from a
// fresh folder: the same events, in the same order, with the same parameters as the stored
// copy (the log has no timestamps).
void ExpectTheStoredAnalytics(const std::filesystem::path& data) {
  const std::vector<nlohmann::json> got = JsonLines(data / "analytics.jsonl");
  const std::vector<nlohmann::json> want =
      JsonLines(std::filesystem::path(CW_TEST_DATA_DIR) / "analytics_three_levels.jsonl");
  ASSERT_FALSE(want.empty());
  for (std::size_t i = 0; i < std::min(got.size(), want.size()); ++i) {
    ASSERT_EQ(got[i], want[i]) << "analytics line " << i + 1 << " differs";
  }
  EXPECT_EQ(got.size(), want.size());
}

// The shipped level orders (one per A/B variant), as the catalogue writes them: level n plays
// entry (n - 1) mod size of the variant the player was given.
std::vector<std::vector<std::string>> ShippedOrders() {
  content::RegisterAll();
  GameAssets assets;
  content::AuthorCatalogue(assets);
  std::vector<std::vector<std::string>> orders;
  for (const LevelsOrderABTest& variant : assets.levelsOrders) {
    std::vector<std::string> names;
    for (LevelType type : variant.levelsOrder) names.push_back(LevelTypeName(type));
    orders.push_back(std::move(names));
  }
  return orders;
}

// CW_WAX_CYCLE_LEVELS plays more levels (20 is the full release check; the suite keeps it short).
int LevelsToPlay() {
  const char* env = std::getenv("CW_WAX_CYCLE_LEVELS");
  const int n = env != nullptr ? std::atoi(env) : 0;
  return n > 0 ? n : 3;
}

TEST(WaxCycleApp, WinsTheShippedLevelsInARowAndStoresTheLevel) {
  const char* app = App();
  if (app == nullptr) GTEST_SKIP() << "no app binary: set CW_APP_BIN to one";
  TempDir dir;
  const int levels = LevelsToPlay();
  const std::vector<std::vector<std::string>> orders = ShippedOrders();
  ASSERT_FALSE(orders.empty());
  std::vector<bool> follows(orders.size(), true);
  const AppRun run = Autoplay(app, dir.path(), levels);
  ASSERT_EQ(run.exitCode, 0);
  int won = 0;
  int wax = 0;
  int shaping = 0;
  bool summaryOk = false;
  for (const nlohmann::json& j : run.lines) {
    if (j.contains("error")) ADD_FAILURE() << j.dump();
    if (j.contains("summary"))
      summaryOk = j["summary"]["ok"] == true && j["summary"]["finished"] == levels;
    if (!j.contains("level")) continue;
    for (std::size_t v = 0; v < orders.size(); ++v) {
      if (orders[v].empty() ||
          j["type"] != orders[v][static_cast<std::size_t>(won) % orders[v].size()])
        follows[v] = false;
    }
    wax += j["type"] == "WaxMoldCandle" ? 1 : 0;
    shaping += j["type"] == "CandleShaping" ? 1 : 0;
    EXPECT_EQ(j["finished"], true);
    EXPECT_EQ(j["level"], won + 1) << "levels are won in order";
    EXPECT_EQ(j["stars"], 3) << "the automatic player plays well";
    EXPECT_GE(j["coins"].get<int>(), 100);
    ++won;
  }
  EXPECT_EQ(won, levels);
  EXPECT_TRUE(summaryOk);
  EXPECT_EQ(StoredInt(dir.path(), "Level"), levels);
  // The levels followed one of the shipped orders.
  EXPECT_TRUE(std::find(follows.begin(), follows.end(), true) != follows.end());
  // The wax list counter wraps over the sixteen molds; the shaping game walks its own.
  ASSERT_GT(wax, 0);
  EXPECT_EQ(StoredInt(dir.path(), "LevelWaxList"), (wax - 1) % 16 + 1);
  if (shaping > 0) {
    EXPECT_EQ(StoredInt(dir.path(), "CandleShaping_Level"), shaping);
  }
  if (levels == 3) ExpectTheStoredAnalytics(dir.path());
}

// A player who finished twenty levels meets the first VIP level: it is played, pays the VIP
// bonus and leaves the level counter where it was.
TEST(WaxCycleApp, TheVipLevelAfterLevelTwentyIsPlayedAndDoesNotCount) {
  const char* app = App();
  if (app == nullptr) GTEST_SKIP() << "no app binary: set CW_APP_BIN to one";
  TempDir dir;
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir.path() / "settings.db").c_str(), &db), SQLITE_OK);
    const char* sql =
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER, ivalue INTEGER, fvalue REAL, "
        "svalue TEXT);"
        "INSERT INTO prefs VALUES('Level', 1, 20, 0, NULL);";
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  const AppRun run = Autoplay(app, dir.path(), 1);
  ASSERT_EQ(run.exitCode, 0);
  std::vector<nlohmann::json> levels;
  for (const nlohmann::json& j : run.lines) {
    if (j.contains("level")) levels.push_back(j);
  }
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0]["vip"], true);
  EXPECT_EQ(levels[0]["level"], 21);
  EXPECT_EQ(levels[0]["coins"], 600);  // 100 and the VIP 500
  EXPECT_EQ(StoredInt(dir.path(), "Level"), 20);
  EXPECT_EQ(StoredInt(dir.path(), "rvLevelIndex"), 1);
}

// Every won level of a photographed kind leaves a photo: the record of the ring and a picture
// file. With CW_PHOTO_CYCLE_LEVELS=25 (the release check) the ring has wrapped: the list keeps
// the latest twenty.
TEST(WaxCycleApp, EveryWinLeavesAPhotoInTheRingAndAPictureFile) {
  const char* app = App();
  if (app == nullptr) GTEST_SKIP() << "no app binary: set CW_APP_BIN to one";
  const char* env = std::getenv("CW_PHOTO_CYCLE_LEVELS");
  const int levels = env != nullptr && std::atoi(env) > 0 ? std::atoi(env) : 2;
  content::RegisterAll();  // the kinds, to know which take photos
  TempDir dir;
  const AppRun run = Autoplay(app, dir.path(), levels);
  ASSERT_EQ(run.exitCode, 0);
  int photos = 0;
  for (const nlohmann::json& j : run.lines) {
    if (!j.contains("level")) continue;
    const LevelKind* kind = LevelKinds::FindByName(j["type"].get<std::string>());
    ASSERT_NE(kind, nullptr) << j.dump();
    photos += kind->takesPhoto ? 1 : 0;
  }
  PlayerPrefs::Close();
  Storage::SetDataDir(dir.path());
  const std::optional<PhotosTaken> taken = TryReadRecord<PhotosTaken>();
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->TakenPhotoCount(), photos);
  EXPECT_EQ(static_cast<int>(taken->TakenPhotoList().size()), std::min(photos, kPhotoCount));
  for (int n = 1; n <= photos; ++n) {
    EXPECT_TRUE(std::filesystem::exists(CandlePhotoSaver::PhotoPngPath(n))) << n;
  }
  // What the wall is given, oldest first: every kept photo reads back, the newest last.
  const std::vector<std::shared_ptr<Texture2D>> pictures = CandlePhotoSaver::GetAllPicturesTaken();
  ASSERT_EQ(static_cast<int>(pictures.size()), std::min(photos, kPhotoCount));
  for (const auto& picture : pictures) EXPECT_TRUE(picture);
  EXPECT_EQ(pictures.back()->name, "Photo " + std::to_string((photos - 1) % kPhotoCount));
  PlayerPrefs::Close();
}

// Advertisements that fail in every way the ad service can: the automatic
// player plays as a player without ads would (a free mold when the level's own
// is locked behind a video that does not come, the offers declined) and wins.
// From level 10, the first whose own mold is locked behind a video.
struct AdFailureRow {
  const char* ads;
  const char* failure;
};

void PrintTo(const AdFailureRow& r, std::ostream* os) {
  *os << r.ads << "/" << r.failure;
}

class WaxCycleAdFailures : public ::testing::TestWithParam<AdFailureRow> {};

TEST_P(WaxCycleAdFailures, TheLevelsAreWonWhateverTheAdsDo) {
  const char* app = App();
  if (app == nullptr) GTEST_SKIP() << "no app binary: set CW_APP_BIN to one";
  TempDir dir;
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir.path() / "settings.db").c_str(), &db), SQLITE_OK);
    const char* sql =
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER, ivalue INTEGER, fvalue REAL, "
        "svalue TEXT);"
        "INSERT INTO prefs VALUES('Level', 1, 9, 0, NULL);"
        "INSERT INTO prefs VALUES('LevelWaxList', 1, 9, 0, NULL);"
        "INSERT INTO prefs VALUES('Money', 1, 900, 0, NULL);"
        "INSERT INTO prefs VALUES('hasOpenedBefore_StoreAutoOpen', 1, 1, 0, NULL);";
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  const AdFailureRow& row = GetParam();
  const int levels = 1;  // level 10: its own mold is locked behind a video
  const AppRun run = Autoplay(app, dir.path(), levels,
                              std::string("--ads ") + row.ads + " --ad-failure " + row.failure);
  EXPECT_EQ(run.exitCode, 0);
  int won = 0;
  for (const nlohmann::json& j : run.lines) {
    if (j.contains("error")) ADD_FAILURE() << j.dump();
    if (j.contains("level") && j["finished"] == true) ++won;
  }
  EXPECT_EQ(won, levels);
  EXPECT_EQ(StoredInt(dir.path(), "Level"), 9 + levels);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, WaxCycleAdFailures,
    ::testing::Values(AdFailureRow{"instant", "none"}, AdFailureRow{"instant", "not-ready"},
                      AdFailureRow{"instant", "close-early"},
                      AdFailureRow{"instant", "never-close"}, AdFailureRow{"simulated", "none"},
                      AdFailureRow{"simulated", "not-ready"},
                      AdFailureRow{"simulated", "close-early"},
                      AdFailureRow{"simulated", "never-close"}),
    [](const ::testing::TestParamInfo<AdFailureRow>& info) {
      std::string name = std::string(info.param.ads) + "_" + info.param.failure;
      for (char& c : name) c = c == '-' ? '_' : c;
      return name;
    });

}  // namespace
}  // namespace cw::test

namespace cw::test {
namespace {

// CW_BONUS_RUN=1: thirty shipped levels from a fresh folder play every bonus game and a dream,
// credit each reward once (the stored "Money" is the sum of what the levels report) and end in
// the regular game. About 7 s in release; minutes under the sanitizers, so the suite skips it.
TEST(WaxCycleApp, ThirtyLevelsPlayEveryBonusGameAndADreamAndPayEachRewardOnce) {
  const char* app = App();
  const char* wanted = std::getenv("CW_BONUS_RUN");
  if (app == nullptr || wanted == nullptr || std::string(wanted) != "1")
    GTEST_SKIP() << "set CW_BONUS_RUN=1 (and CW_APP_BIN) for the thirty-level run";
  TempDir dir;
  const AppRun run = Autoplay(app, dir.path(), 30);
  ASSERT_EQ(run.exitCode, 0);
  std::set<std::string> bonus;
  int dreams = 0;
  int coins = 0;
  int finished = 0;
  for (const nlohmann::json& j : run.lines) {
    if (j.contains("error")) ADD_FAILURE() << j.dump();
    if (!j.contains("level")) continue;
    finished += j["finished"] == true ? 1 : 0;
    coins += j["coins"].get<int>();
    if (j.contains("bonus") && j["bonus"] != "declined")
      bonus.insert(j["bonus"].get<std::string>());
    if (j.contains("dream")) ++dreams;
  }
  EXPECT_EQ(finished, 30);
  EXPECT_EQ(bonus, (std::set<std::string>{"Blowing", "CarvingSwipe", "Melting", "Smoothing"}));
  EXPECT_GE(dreams, 1);
  EXPECT_EQ(StoredInt(dir.path(), "Money"), coins);
}

}  // namespace
}  // namespace cw::test
