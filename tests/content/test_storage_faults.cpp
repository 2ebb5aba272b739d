// The boot against broken data folders. Each row plants a player (records,
// stored settings), breaks one thing, then starts the game in a child process
// (the Boot scene in a headless world, or the real app binary) and checks that
// the process ended normally, that the log names the problem, and that every
// file that held player data still holds it or sits beside it as ".corrupt".
//
// Rows that need an unprivileged user run the child as "nobody" when the tests
// run as root; rows that need a small full filesystem mount one in a private
// mount namespace. Each says why when it cannot run. The app rows print one
// table line per launch (row | exit code | the line naming the problem);
// CW_SHOW_LOG=1 prints every launch's whole log as well.

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/content.h"
#include "framework/saving/save_records.h"
#include "framework/saving/user_data_controller.h"
#include "levelflow/game_manager.h"
#include "meta/store/upgrade_save_data.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/engine/engine_services.h"
#include "platform/headless/null_audio.h"
#include "platform/headless/null_renderer.h"
#include "platform/io/settings.h"
#include "platform/io/storage.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui.h"
#include "services/audio/audio_manager.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

namespace fs = std::filesystem;
using Store = qel::data::UserDataController;

// Frames per launch for both runners; the Boot runner steps 1/30 s a frame, which makes 2 s of
// game time.
constexpr int kFrames = 60;
// The child's exit code when it cannot become "nobody". Run turns it into a skip, so it must
// differ from the codes a launch can end with for other reasons.
constexpr int kCannotDropPrivileges = 77;
constexpr const char* kVersionRecord = "Core.Qel_GameManagement_GameSettingsSaveData.save";
constexpr const char* kSettingsRecord =
    "Core.SettingsSaveData.Qel_SavingSystem_SettingsSaveData.save";
constexpr const char* kCoinRecord = "Core.Qel_Coinsystem_CoinSaveData.save";
constexpr const char* kFiller = "filler";

// NonRoot rows take away file permissions, which root would simply pass over. SmallFs rows need a
// filesystem that can be filled.
enum class Needs { Nothing, NonRoot, SmallFs };
enum class Runner { Boot, App };

// The paths of one test. The player folder and the assets sit side by side below the root, so that
// damage to the first leaves the second alone.
struct Layout {
  fs::path root;
  fs::path player;  // what --data-dir names
  fs::path assets;
  fs::path Data() const { return player / "data"; }
  fs::path Record(const char* name) const { return Data() / name; }
};

struct Fault {
  std::string name = {};
  // The stored level (7) and balance (1234) are what the game shows. False for
  // rows where they are gone (a damaged database, a first launch, a wipe).
  bool progressShown = true;
  int frames = kFrames;
  // Every value the run stores reaches the disk before it ends.
  bool writesKept = false;
  Needs needs = Needs::Nothing;
  // Where the player folder is, below the test's root.
  const char* playerAt = "player";
  bool plant = true;
  const char* buildVersion = "1.0";
  // Breaks the planted folder (before the evidence is taken).
  std::function<void(const Layout&)> damage = nullptr;
  // Takes rights away (after the evidence is taken; given back before checking).
  std::function<void(const Layout&)> restrict = nullptr;
  // A warning or error line that names the problem; empty: no error may be logged.
  const char* logged = "";
  int launches = 1;
  std::function<void(const Layout&)> check = nullptr;
  // Also run against the app binary: a few rows stand for the rest there (the
  // boot in a forked child runs the same stores and takes a fraction of the time).
  bool app = false;
};

// Failing rows print as their name.
void PrintTo(const Fault& f, std::ostream* os) {
  *os << f.name;
}

// Gives nullopt for a folder, for a path that does not exist and for a file that cannot be opened.
// Comparing the result with saved bytes is therefore false in those cases instead of throwing.
std::optional<std::vector<std::uint8_t>> ReadIfFile(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// The folder gets an entry of its own, so a plain remove of the path fails too.
void ReplaceWithFolder(const fs::path& path) {
  fs::remove(path);
  fs::create_directories(path / "inside");
}

// The path may be a folder with files in it, hence remove_all; it may also not exist yet, which
// remove_all accepts.
void ReplaceWithFile(const fs::path& path) {
  fs::remove_all(path);
  std::ofstream(path) << "not a folder";
}

void Truncate(const fs::path& path) {
  fs::resize_file(path, fs::file_size(path) / 2);
}

// Changes one bit in the sixth byte from the end and keeps the length, so the damage cannot be
// told from the file's size. The file must be readable and hold at least six bytes.
void FlipBit(const fs::path& path) {
  auto bytes = *ReadIfFile(path);
  bytes[bytes.size() - 6] ^= 0x10;
  WriteFile(path, bytes);
}

// Garbage over every page of the database but the first (the header and the
// schema), so it opens and the damage shows only when the table is read.
void DamagePages(const fs::path& path) {
  auto bytes = *ReadIfFile(path);
  // The low byte of i * 37 gives a repeatable pattern: 0 at offset 4096, 37 at 4097, 74 at 4098. A
  // database of 4096 bytes or less would come through unchanged, which is why PlantPlayer pads its
  // settings.
  for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 37);
  WriteFile(path, bytes);
}

// Every key and value of a settings database, or nullopt when it cannot be
// read. Opened as immutable, so the look leaves no -wal or -shm behind.
std::optional<std::string> SettingsRows(const fs::path& db) {
  std::error_code ec;
  if (!fs::is_regular_file(db, ec)) return std::nullopt;
  sqlite3* raw = nullptr;
  const std::string uri = "file:" + db.string() + "?immutable=1";
  const int rc =
      sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  // SQLite can hand back a handle even when opening fails, so it is owned before the result is
  // checked.
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle(raw, &sqlite3_close);
  if (rc != SQLITE_OK) return std::nullopt;
  sqlite3_stmt* stmt = nullptr;
  // Ordered by key, so that two reads of the same settings give the same text wherever the rows
  // lie in the file.
  if (sqlite3_prepare_v2(raw, "SELECT key, type, ivalue, fvalue, svalue FROM prefs ORDER BY key",
                         -1, &stmt, nullptr) != SQLITE_OK) {
    return std::nullopt;
  }
  std::string rows;
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(stmt)) == SQLITE_ROW) {
    // The shop's customers take turns: every visit of the home screen moves them on.
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    if (key != nullptr && (std::string_view(key) == "chracterIndex" ||
                           std::string_view(key) == "LastShowedCharacterIndexNo")) {
      continue;
    }
    for (int c = 0; c < 5; ++c) {
      const auto* text = sqlite3_column_text(stmt, c);
      // A null column becomes "-", which keeps the five fields of a row in their places.
      rows += text != nullptr ? reinterpret_cast<const char*>(text) : "-";
      rows += c < 4 ? "|" : "\n";
    }
  }
  // The statement has to be finalized before the handle closes, because sqlite3_close refuses a
  // connection that still has one open.
  sqlite3_finalize(stmt);
  // A read that stops on an error midway counts as unreadable; the rows gathered so far are
  // dropped rather than compared as if they were complete.
  if (step != SQLITE_DONE) return std::nullopt;
  return rows;
}

// The player's files (byte for byte) and stored settings before the run.
struct Evidence {
  std::map<fs::path, std::vector<std::uint8_t>> files;
  std::optional<std::string> settings;
};

// The player path may itself be a file, as in the DataFolderIsAFile row; then that file is the
// whole evidence. A folder is walked to the bottom, and the settings are also read as rows for the
// case where the database's bytes change but its content does not.
Evidence TakeEvidence(const Layout& l) {
  Evidence e;
  std::error_code ec;
  if (auto bytes = ReadIfFile(l.player)) e.files[l.player] = *bytes;
  if (!fs::is_directory(l.player, ec)) return e;
  for (auto it = fs::recursive_directory_iterator(l.player, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    const fs::path& p = it->path();
    // Neither the filler nor an unfinished write is the player's data.
    if (p.filename() == kFiller || p.extension() == ".tmp") continue;
    if (auto bytes = ReadIfFile(p)) e.files[p] = *bytes;
  }
  e.settings = SettingsRows(l.player / PlayerPrefs::kFileName);
  return e;
}

// A file counts as kept if its bytes are unchanged, if a ".corrupt" neighbour has them, or, for
// the settings database, if it still gives the same rows. Files that the game added are not looked
// at.
void ExpectEvidenceKept(const Evidence& before, const Layout& l) {
  for (const auto& [path, bytes] : before.files) {
    if (ReadIfFile(path) == bytes) continue;
    fs::path aside = path;
    aside += ".corrupt";
    if (ReadIfFile(aside) == bytes) continue;
    // The check that before.settings has a value matters: two unreadable databases both give
    // nullopt, would compare equal and would hide a loss.
    if (path.filename() == PlayerPrefs::kFileName && before.settings &&
        SettingsRows(path) == before.settings) {
      continue;  // the same keys and values in a database that was written to
    }
    ADD_FAILURE() << "player data lost: " << path.lexically_relative(l.root);
  }
}

// Rights go to an entry before the iterator steps on, so a closed folder is opened up before the
// walk goes down into it. Failures on single entries land in their own error code and do not end
// the walk.
void GiveRightsBack(const fs::path& root) {
  std::error_code ec;
  fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ec);
  for (auto it = fs::recursive_directory_iterator(root, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    std::error_code pe;
    fs::permissions(it->path(), fs::perms::owner_read | fs::perms::owner_write,
                    fs::perm_options::add, pe);
    if (it->is_directory(pe))
      fs::permissions(it->path(), fs::perms::owner_exec, fs::perm_options::add, pe);
  }
}

const passwd* Nobody() {
  return ::getpwnam("nobody");
}

// Planting as root leaves root's files behind, and the child could not write to them as "nobody".
// lchown changes a link itself rather than what it points to.
void GiveToNobody(const fs::path& root) {
  const passwd* pw = Nobody();
  if (pw == nullptr) return;
  std::error_code ec;
  (void)!::lchown(root.c_str(), pw->pw_uid, pw->pw_gid);
  for (auto it = fs::recursive_directory_iterator(root, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    (void)!::lchown(it->path().c_str(), pw->pw_uid, pw->pw_gid);
  }
}

// The order counts: once setuid has given up root, the process may no longer change its groups.
// The last check makes sure the child really has lost root, for a "nobody" with id 0 would make
// the permission rows meaningless.
bool BecomeNobody() {
  const passwd* pw = Nobody();
  if (pw == nullptr) return false;
  return ::setgroups(0, nullptr) == 0 && ::setgid(pw->pw_gid) == 0 && ::setuid(pw->pw_uid) == 0 &&
         ::geteuid() != 0;
}

// A private mount namespace holds the small filesystem, so it is gone with the
// test process whatever happens.
bool MountSmallFilesystem(const fs::path& at, std::string& why) {
  // The namespace lasts as long as the process, so it is made once and later calls just mount
  // inside it.
  static bool unshared = false;
  if (!unshared) {
    if (::unshare(CLONE_NEWNS) != 0) {
      why = std::string("cannot make a mount namespace: ") + std::strerror(errno);
      return false;
    }
    // A new namespace can still share mount events with the one it was copied from. Making the
    // whole tree private keeps the small filesystem from showing up outside.
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      why = std::string("cannot make the mounts private: ") + std::strerror(errno);
      return false;
    }
    unshared = true;
  }
  fs::create_directories(at);
  // 256 KiB is room enough for the planted player, whose padding takes 12 * 1500 = 18000 bytes,
  // and is soon filled.
  if (::mount("tmpfs", at.c_str(), "tmpfs", 0, "size=256k,mode=0755") != 0) {
    why = std::string("cannot mount a small filesystem: ") + std::strerror(errno);
    return false;
  }
  return true;
}

// Whole blocks go in until one no longer fits, then single bytes take up what a partly filled last
// page leaves. Both loops end when write returns an error or 0.
void FillUp(const fs::path& folder) {
  const int fd = ::open((folder / kFiller).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const std::vector<char> block(4096, 'f');
  while (::write(fd, block.data(), block.size()) > 0) {
  }
  while (::write(fd, block.data(), 1) > 0) {
  }
  ::close(fd);
}

// A process of its own that takes the database, holds it for `seconds` and
// lets go: the game starts while it holds it.
void HoldLockFor(const fs::path& db, int seconds) {
  int ready[2];
  if (::pipe(ready) != 0) return;
  std::fflush(nullptr);
  if (::fork() == 0) {
    ::close(ready[0]);
    sqlite3* other = nullptr;
    sqlite3_open(db.c_str(), &other);
    sqlite3_exec(other, "PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr);
    const char c = 1;
    (void)!::write(ready[1], &c, 1);
    ::sleep(static_cast<unsigned>(seconds));
    sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    ::_exit(0);
  }
  ::close(ready[1]);
  char c = 0;
  (void)!::read(ready[0], &c, 1);
  ::close(ready[0]);
}

// The player: every kind of record the boot reads plus others, and settings.
void PlantPlayer(const Layout& l) {
  // The settings store is closed before the data folder changes and again at the end, so that the
  // damage which follows meets a database this process no longer holds open. A failed assertion
  // leaves this function early with fsync still off; the fixture's destructor turns it on again.
  PlayerPrefs::Close();
  Storage::SetFsyncEnabled(false);  // the planting need not survive a power cut
  Storage::SetDataDir(l.player);
  fs::create_directories(l.Data());
  qel::game::GameSettingsSaveData version;
  version.version = "1.0";
  qel::coin::CoinSaveData coins;
  coins.coinAmount = 1250;
  qel::saving::SettingsSaveData switches;
  switches.isMute = true;
  switches.hapticsOn = true;
  UpgradeSaveData upgrades;
  upgrades.upgradeLevels = {{UpgradeType::Floor, 2}, {UpgradeType::Walls, 5}};
  ASSERT_TRUE(Store::SaveData(version));
  ASSERT_TRUE(Store::SaveData(coins));
  ASSERT_TRUE(Store::SaveData(switches));
  ASSERT_TRUE(Store::SaveData(upgrades));
  ASSERT_TRUE(PlayerPrefs::SetInt("Money", 1234));
  ASSERT_TRUE(PlayerPrefs::SetInt("Level", 7));
  // Enough rows for the table to fill several pages.
  for (int i = 0; i < 12; ++i) {
    // 18000 characters span more than four pages of 4096 bytes, which gives DamagePages something
    // to overwrite beyond the first page.
    ASSERT_TRUE(PlayerPrefs::SetString("padding" + std::to_string(i), std::string(1500, 'p')));
  }
  PlayerPrefs::Close();
  Storage::SetFsyncEnabled(true);
}

// The shipped assets, with this row's save version.
void MakeAssets(const Layout& l, const char* version) {
  fs::create_directories(l.assets);
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(Storage::assetDir(), ec)) {
    // Left out of the links because the row writes its own copy. Writing through a link would
    // change the shipped file.
    if (entry.path().filename() == "DevelopmentSettings.json") continue;
    // The targets are absolute, since a relative link would be looked up from the new assets
    // folder instead of the working directory.
    fs::create_directory_symlink(fs::absolute(entry.path()), l.assets / entry.path().filename());
  }
  std::ofstream(l.assets / "DevelopmentSettings.json")
      << R"({"saveVersion": ")" << version << R"(", "applicationMode": "Development"})";
}

// The Boot scene in a headless world, as the app runs it.
// The line the boot child writes about what the game shows.
std::string ShownLine(int level, const std::string& money) {
  return "shown: level " + std::to_string(level) + " money " + money;
}

void RunBootHere(const Layout& l, int frames) {
  Storage::SetDataDir(l.player);
  Storage::SetAssetDir(l.assets);
  content::RegisterAll();
  NullAudioBackend::Install();
  {
    World world(EngineServices(), std::make_unique<FixedStepClock>(1.0 / 30.0));
    world.GetService<RenderSystem>().SetBackend(std::make_unique<NullRenderer>());
    SceneManager::LoadScene(std::string(content::kBootScene));
    for (int i = 0; i < frames; ++i) world.Step();
    if (GameManager* gm = GameManager::instance.get()) {
      Debug::Log(ShownLine(gm->CurrentLevel, gm->Money ? gm->Money->text : "?"));
    }
    qel::audio::Manager::DestroyInstance();
  }
  PlayerPrefs::Close();
}

struct Launch {
  // A crash with signal 11 shows as 139. It stays -1 if the pipe, the fork or the wait fails, so a
  // launch that did not happen also fails the check for 0.
  int exitCode = -1;  // 128 + signal when killed by one
  std::string log;    // "error: ..." and "warning: ..." lines
};

Launch LaunchGame(const Layout& l, Runner runner, bool asNobody, const char* app, int frames) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    if (asNobody && !BecomeNobody()) ::_exit(kCannotDropPrivileges);
    if (runner == Runner::App) {
      ::dup2(fds[1], STDERR_FILENO);
      const int devNull = ::open("/dev/null", O_WRONLY);
      ::dup2(devNull, STDOUT_FILENO);
      ::setenv("CW_ASSET_DIR", l.assets.c_str(), 1);
      const std::string count = std::to_string(frames);
      ::execl(app, app, "--headless", "--frames", count.c_str(), "--data-dir", l.player.c_str(),
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    const int out = fds[1];
    Debug::SetSink([out](const LogRecord& r) {
      const char* prefix = r.level == LogLevel::Error     ? "error: "
                           : r.level == LogLevel::Warning ? "warning: "
                                                          : "";
      const std::string line = prefix + r.message + "\n";
      (void)!::write(out, line.data(), line.size());
    });
    RunBootHere(l, frames);
    ::_exit(0);
  }
  ::close(fds[1]);
  Launch result;
  char buffer[4096];
  ssize_t n = 0;
  while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0) result.log.append(buffer, n);
  ::close(fds[0]);
  int status = 0;
  if (child > 0 && ::waitpid(child, &status, 0) == child) {
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return result;
}

// Splits at newlines. The text after the last one is kept as a line, but a closing newline adds no
// empty line: "a\nb" and "a\nb\n" both give "a" and "b".
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

bool IsProblemLine(const std::string& line) {
  return line.starts_with("error: ") || line.starts_with("warning: ");
}

// Puts "D" for the test's root, so that a path prints as "D/player/data" and the table does not
// change with the temporary folder's name. The root must not be empty, or the search would keep
// finding it.
std::string Shorten(std::string line, const fs::path& root) {
  const std::string prefix = root.string();
  for (std::size_t at; (at = line.find(prefix)) != std::string::npos;) {
    line.replace(at, prefix.size(), "D");
  }
  return line;
}

// The launches happened in child processes, so this one closes its own store and points at the
// player's folder before it reads the record.
std::string VersionOnDisk(const Layout& l) {
  PlayerPrefs::Close();
  Storage::SetDataDir(l.player);
  return Store::ReadData<qel::game::GameSettingsSaveData>().version;
}

std::vector<Fault> Faults() {
  std::vector<Fault> rows;
  const struct {
    const char* tag;
    const char* file;
  } records[] = {{"VersionRecord", kVersionRecord}, {"SettingsRecord", kSettingsRecord}};
  for (const auto& r : records) {
    const char* file = r.file;
    auto name = [&r](const char* what) { return std::string(r.tag) + what; };
    rows.push_back({.name = name("IsAFolder"),
                    .damage = [file](const Layout& l) { ReplaceWithFolder(l.Record(file)); },
                    .logged = file});
    rows.push_back(
        {.name = name("IsUnreadable"),
         .needs = Needs::NonRoot,
         .restrict = [file](const Layout& l) { fs::permissions(l.Record(file), fs::perms::none); },
         .logged = file});
    rows.push_back({.name = name("IsTruncated"),
                    .damage = [file](const Layout& l) { Truncate(l.Record(file)); },
                    .logged = file});
    Fault flipped{.name = name("HasAFlippedBit"),
                  .damage = [file](const Layout& l) { FlipBit(l.Record(file)); },
                  .logged = file};
    // Not an old version: written again, nothing wiped.
    if (file == kVersionRecord) {
      flipped.check = [](const Layout& l) { EXPECT_EQ(VersionOnDisk(l), "1.0"); };
    }
    rows.push_back(flipped);
  }
  auto db = [](const Layout& l) { return l.player / PlayerPrefs::kFileName; };
  rows.push_back(
      {.name = "SettingsDatabaseIsGarbage",
       .progressShown = false,
       .damage = [db](const Layout& l) { WriteFile(db(l), std::vector<std::uint8_t>(8192, 'G')); },
       .logged = "settings.db",
       .app = true});
  rows.push_back({.name = "SettingsDatabaseIsTruncated",
                  .progressShown = false,
                  .damage = [db](const Layout& l) { Truncate(db(l)); },
                  .logged = "settings.db"});
  rows.push_back({.name = "SettingsDatabaseIsAFolder",
                  .progressShown = false,
                  .damage = [db](const Layout& l) { ReplaceWithFolder(db(l)); },
                  .logged = "settings.db"});
  rows.push_back({.name = "SettingsDatabaseIsReadOnly",
                  .needs = Needs::NonRoot,
                  .restrict =
                      [db](const Layout& l) {
                        fs::permissions(db(l), fs::perms::owner_read | fs::perms::group_read |
                                                   fs::perms::others_read);
                      },
                  .logged = "settings.db"});
  rows.push_back({.name = "SettingsDatabaseHasCorruptPages",
                  .progressShown = false,
                  .damage = [db](const Layout& l) { DamagePages(db(l)); },
                  .logged = "settings.db"});
  // Another process holds the database for a few seconds as the game starts.
  rows.push_back({.name = "SettingsDatabaseIsLockedAtLaunch",
                  .frames = 240,
                  .writesKept = true,
                  .restrict = [db](const Layout& l) { HoldLockFor(db(l), 5); },
                  .logged = "another process"});
  rows.push_back({.name = "DataFolderIsAFile",
                  .progressShown = false,
                  .plant = false,
                  .damage = [](const Layout& l) { ReplaceWithFile(l.player); },
                  .logged = "cannot create the data folder"});
  rows.push_back({.name = "DataFolderIsReadOnly",
                  .needs = Needs::NonRoot,
                  .restrict =
                      [](const Layout& l) {
                        const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec |
                                              fs::perms::group_read | fs::perms::group_exec |
                                              fs::perms::others_read | fs::perms::others_exec;
                        fs::permissions(l.Data(), readOnly);
                        fs::permissions(l.player, readOnly);
                      },
                  .logged = "Permission denied",
                  .app = true});
  rows.push_back({.name = "DataFolderParentIsMissing",
                  .progressShown = false,
                  .playerAt = "gone/deeper/player",
                  .plant = false,
                  .check = [](const Layout& l) {
                    EXPECT_TRUE(fs::is_directory(l.Data()));
                    EXPECT_EQ(VersionOnDisk(l), "1.0");  // a first launch
                  }});
  rows.push_back({.name = "RecordFolderIsAFile",
                  .damage = [](const Layout& l) { ReplaceWithFile(l.Data()); },
                  .logged = "Not a directory",
                  .app = true});
  rows.push_back({.name = "FilesystemIsFull",
                  .needs = Needs::SmallFs,
                  .damage = [](const Layout& l) { FillUp(l.player); },
                  .logged = "No space left on device",
                  .app = true});
  rows.push_back({.name = "UnfinishedWritesAreLeft",
                  .damage =
                      [](const Layout& l) {
                        std::ofstream(l.Record(kCoinRecord).string() + ".tmp") << "half a save";
                      },
                  .logged = "did not finish",
                  .check =
                      [](const Layout& l) {
                        EXPECT_FALSE(fs::exists(l.Record(kCoinRecord).string() + ".tmp"));
                      }});
  rows.push_back({.name = "NewVersionWhileSettingsDatabaseIsAFolder",
                  .progressShown = false,
                  .buildVersion = "2.0",
                  .damage = [db](const Layout& l) { ReplaceWithFolder(db(l)); },
                  .logged = "did not finish",
                  .launches = 2,
                  .check = [](const Layout& l) { EXPECT_EQ(VersionOnDisk(l), "1.0"); },
                  .app = true});
  rows.push_back({.name = "NewVersionWithAFlippedBitInTheVersionRecord",
                  .buildVersion = "2.0",
                  .damage = [](const Layout& l) { FlipBit(l.Record(kVersionRecord)); },
                  .logged = kVersionRecord,
                  .check = [](const Layout& l) { EXPECT_EQ(VersionOnDisk(l), "2.0"); }});
  return rows;
}

// CW_APP_BIN runs the rows against another build of the game.
const char* AppBinary() {
  // An empty variable counts as unset, which falls back to the binary named at build time or to
  // none.
  if (const char* env = std::getenv("CW_APP_BIN"); env != nullptr && env[0] != '\0') return env;
#ifdef CW_APP_BINARY
  return CW_APP_BINARY;
#else
  return nullptr;
#endif
}

class BrokenDataFolder : public ::testing::TestWithParam<Fault> {
 protected:
  // Puts the global storage settings back even when a row was skipped halfway. The unmount comes
  // before dir_ is destroyed, since members go after this body, and MNT_DETACH lets it succeed
  // while something still has the mount in use.
  ~BrokenDataFolder() override {
    PlayerPrefs::Close();
    Storage::SetFsyncEnabled(true);
    Storage::SetDataDir({});
    Storage::ResetAssetDir();
    if (mounted_) ::umount2(layout_.player.c_str(), MNT_DETACH);
  }

  void Run(Runner runner) {
    const Fault& f = GetParam();
    const char* app = AppBinary();
    if (runner == Runner::App && app == nullptr) {
      GTEST_SKIP() << "no app binary: set CW_APP_BIN to one";
    }
    const bool root = ::geteuid() == 0;
    const bool asNobody = f.needs == Needs::NonRoot && root;
    if (asNobody && Nobody() == nullptr) GTEST_SKIP() << "no user 'nobody' to run as";

    layout_ = {dir_.path(), dir_.path() / f.playerAt, dir_.path() / "assets"};
    MakeAssets(layout_, f.buildVersion);
    if (f.needs == Needs::SmallFs) {
      std::string why;
      if (!MountSmallFilesystem(layout_.player, why)) GTEST_SKIP() << why;
      mounted_ = true;
    }
    if (f.plant) PlantPlayer(layout_);
    if (f.damage) f.damage(layout_);
    const Evidence before = TakeEvidence(layout_);
    if (f.restrict) f.restrict(layout_);
    if (asNobody) GiveToNobody(layout_.player);

    for (int launch = 0; launch < f.launches; ++launch) {
      SCOPED_TRACE("launch " + std::to_string(launch + 1));
      const Launch result = LaunchGame(layout_, runner, asNobody, app, f.frames);
      if (result.exitCode == kCannotDropPrivileges) {
        GTEST_SKIP() << "cannot run as 'nobody' here";
      }
      EXPECT_EQ(result.exitCode, 0) << result.log;
      if (std::getenv("CW_SHOW_LOG")) std::printf("%s", Shorten(result.log, dir_.path()).c_str());
      std::string named;
      bool anyError = false;
      for (const std::string& line : Lines(result.log)) {
        anyError = anyError || line.starts_with("error: ");
        if (named.empty() && IsProblemLine(line) && *f.logged != '\0' &&
            line.find(f.logged) != std::string::npos) {
          named = line;
        }
      }
      if (*f.logged != '\0') {
        EXPECT_FALSE(named.empty()) << "nothing logged names '" << f.logged << "':\n" << result.log;
      } else {
        EXPECT_FALSE(anyError) << result.log;
      }
      if (runner == Runner::Boot) {
        const std::string stored = ShownLine(7, "1234");
        const bool shown = result.log.find(stored) != std::string::npos;
        EXPECT_EQ(shown, f.progressShown) << "'" << stored << "':\n" << result.log;
        if (f.writesKept) {
          EXPECT_EQ(result.log.find("are lost with this run"), std::string::npos) << result.log;
        }
      }
      if (runner == Runner::App) {
        std::printf("| %s | %d | %s |\n", f.name.c_str(), result.exitCode,
                    named.empty() ? "(no warning or error)" : Shorten(named, dir_.path()).c_str());
      }
    }
    GiveRightsBack(dir_.path());
    ExpectEvidenceKept(before, layout_);
    if (f.check) f.check(layout_);
  }

  test::TempDir dir_;
  Layout layout_;
  bool mounted_ = false;
};

// The game code runs inside the forked test process, so this works without an app binary.
TEST_P(BrokenDataFolder, BootGoesOnAndKeepsThePlayersData) {
  Run(Runner::Boot);
}

class BrokenDataFolderApp : public BrokenDataFolder {};

TEST_P(BrokenDataFolderApp, AppExitsCleanlyAndKeepsThePlayersData) {
  Run(Runner::App);
}

std::vector<Fault> AppFaults() {
  std::vector<Fault> rows;
  for (Fault& f : Faults()) {
    if (f.app) rows.push_back(std::move(f));
  }
  return rows;
}

std::string RowName(const ::testing::TestParamInfo<Fault>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Rows, BrokenDataFolder, ::testing::ValuesIn(Faults()), RowName);
INSTANTIATE_TEST_SUITE_P(Rows, BrokenDataFolderApp, ::testing::ValuesIn(AppFaults()), RowName);

}  // namespace
}  // namespace cw
