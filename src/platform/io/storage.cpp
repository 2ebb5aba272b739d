/*
 * Decides where the game's files live and does the file work below those folders. One
 * mutex-guarded state holds the chosen folders, while an atomic counter tells other stores that
 * the data folder has moved on. The byte-level read and write helpers throw with the path and
 * system error in the text, whereas the folder, delete and clean-up calls log and report through
 * their result. Resource loading sits on top: it checks the path, joins it to the asset folder,
 * reads through the same helper and turns exceptions into an empty result.
 */
#include "platform/io/storage.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <system_error>

#ifndef CW_ASSET_DIR
#define CW_ASSET_DIR "assets"
#endif

namespace cw {
namespace fs = std::filesystem;

namespace {

struct StorageState {
  std::mutex mutex;
  fs::path dataDir;  // empty: the default folder
  // Empty means no override. A path that was set wins even if it is itself empty.
  std::optional<fs::path> assetDir;
  // The data folder generation whose creation failure was already logged.
  std::optional<std::uint64_t> reportedFailure;
};

// Built on first call, so it is usable from other units' static initialisers too.
StorageState& State() {
  static StorageState state;
  return state;
}

std::atomic<std::uint64_t> g_dataDirGeneration{0};
std::atomic<bool> g_fsyncEnabled{true};

// An empty HOME counts as unset and falls through to the password database, then to the temp
// folder. With XDG_DATA_HOME=data and HOME=/home/a the relative value is skipped and the result is
// /home/a/.local/share/candlewright.
fs::path DefaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // The XDG rules say relative values are to be ignored.
  if (xdg != nullptr && xdg[0] == '/') return fs::path(xdg) / "candlewright";
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') {
    if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr) {
      home = pw->pw_dir;
    }
  }
  if (home == nullptr || home[0] == '\0') return fs::temp_directory_path() / "candlewright";
  return fs::path(home) / ".local" / "share" / "candlewright";
}

std::string ErrnoText(int err) {
  return std::generic_category().message(err);
}

// `err` is taken by value so that errno is captured before the string building here can change it.
[[noreturn]] void ThrowIo(std::string_view what, const fs::path& path, int err) {
  throw std::runtime_error(std::string(what) + " '" + path.string() + "': " + ErrnoText(err));
}

// Closes a descriptor on every path out.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now and reports the result (close can report a failed write-back).
  int Close() {
    const int rc = ::close(fd_);
    // Forgotten even when close failed: Linux has released the number by then, and a second close
    // could hit a descriptor another thread just opened.
    fd_ = -1;
    return rc;
  }

 private:
  int fd_;
};

// A rename lives in the folder's own data, so syncing the file alone would not make the new name
// survive a power loss.
void SyncDirectory(const fs::path& dir) {
  Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() < 0) ThrowIo("cannot open folder", dir, errno);
  if (::fsync(fd.get()) != 0) ThrowIo("cannot sync folder", dir, errno);
}

void WriteFileSynced(const fs::path& path, std::span<const std::uint8_t> bytes) {
  Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (fd.get() < 0) ThrowIo("cannot create", path, errno);
  std::size_t done = 0;
  // write may take fewer bytes than asked: for 10 bytes it may take 6, and the next pass sends the
  // remaining 4. An empty span skips the loop and leaves an empty file.
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowIo("cannot write", path, errno);
    }
    done += static_cast<std::size_t>(n);
  }
  // Must come before the caller's rename, or a crash could leave the final name pointing at data
  // that never reached the disk.
  if (g_fsyncEnabled.load(std::memory_order_relaxed) && ::fsync(fd.get()) != 0) {
    ThrowIo("cannot sync", path, errno);
  }
  if (fd.Close() != 0) ThrowIo("cannot close", path, errno);
}

}  // namespace

void Storage::SetDataDir(fs::path dir) {
  // Made absolute once, here: every path below it then names the same place
  // whatever the working folder is when it is used.
  if (!dir.empty() && dir.is_relative()) {
    std::error_code ec;
    fs::path absolute = fs::absolute(dir, ec);
    // Purely textual: "./x/../data" under /w becomes /w/data without resolving links. If the
    // working folder cannot be read, the path stays relative.
    if (!ec) dir = absolute.lexically_normal();
  }
  std::lock_guard lock(State().mutex);
  State().dataDir = std::move(dir);
  // Raised after the folder is stored and still under the lock, so whoever sees the new number and
  // then asks for the path gets the new folder.
  g_dataDirGeneration.fetch_add(1);
}

std::string Storage::persistentDataPath() {
  fs::path dir;
  {
    std::lock_guard lock(State().mutex);
    dir = State().dataDir.empty() ? DefaultDataDir() : State().dataDir;
  }
  std::error_code ec;
  if (fs::is_directory(dir, ec)) return dir.string();
  // A folder that cannot be made is reported once; every read and write below
  // it then fails on its own and is logged by its caller.
  const std::uint64_t generation = g_dataDirGeneration.load();
  bool report = false;
  {
    std::lock_guard lock(State().mutex);
    // Keyed by generation, so choosing another folder allows one more report.
    report = State().reportedFailure != generation;
  }
  std::error_code createError;
  fs::create_directories(dir, createError);
  // Judged by whether the folder exists now, not by the create error, since another process may
  // have made it in between.
  if (!fs::is_directory(dir, ec) && report) {
    Debug::LogError("Storage: cannot create the data folder '" + dir.string() + "': " +
                    (createError ? createError.message() : std::string("a file is in the way")));
    std::lock_guard lock(State().mutex);
    State().reportedFailure = generation;
  }
  return dir.string();
}

std::uint64_t Storage::dataDirGeneration() noexcept {
  return g_dataDirGeneration.load();
}

namespace {

// The folder of the running program, empty when the system does not say.
fs::path ExecutableDir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

// The asset folder found from where the program lies: an installed copy keeps
// its data in <prefix>/share/candlewright/assets beside <prefix>/bin, a build
// tree has an "assets" link beside the binary. Empty when neither is there.
std::string AssetDirBesideExecutable() {
  const fs::path dir = ExecutableDir();
  if (dir.empty()) return {};
  for (const fs::path& candidate :
       {dir / ".." / "share" / "candlewright" / "assets", dir / "assets"}) {
    std::error_code ec;
    // Resolves the ".." step and links: a program in /usr/bin yields
    // /usr/share/candlewright/assets.
    if (fs::is_directory(candidate, ec)) return fs::weakly_canonical(candidate, ec).string();
  }
  return {};
}

}  // namespace

std::string Storage::assetDir() {
  {
    std::lock_guard lock(State().mutex);
    if (State().assetDir) return State().assetDir->string();
  }
  if (const char* env = std::getenv("CW_ASSET_DIR"); env != nullptr && env[0] != '\0') return env;
  // Searched once, when first reached, and kept even if empty; the override and the environment
  // variable are looked at on each call.
  static const std::string beside = AssetDirBesideExecutable();
  if (!beside.empty()) return beside;
  return CW_ASSET_DIR;
}

void Storage::SetAssetDir(fs::path dir) {
  std::lock_guard lock(State().mutex);
  State().assetDir = std::move(dir);
}

void Storage::ResetAssetDir() {
  std::lock_guard lock(State().mutex);
  State().assetDir.reset();
}

bool Storage::DirectoryExists(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool Storage::CreateDirectory(const fs::path& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  std::error_code probe;
  if (fs::is_directory(path, probe)) return true;
  Debug::LogError("Storage: cannot create folder '" + path.string() +
                  "': " + (ec ? ec.message() : std::string("a file is in the way")));
  return false;
}

bool Storage::DeleteDirectory(const fs::path& path) {
  std::error_code ec;
  // The status is that of the path itself, so a link to a folder is neither followed nor removed.
  // A link or plain file in place gives false without a log, a missing path gives true.
  if (!fs::is_directory(fs::symlink_status(path, ec))) return !fs::exists(path, ec);
  fs::remove_all(path, ec);
  if (ec) {
    Debug::LogError("Storage: cannot delete folder '" + path.string() + "': " + ec.message());
    return false;
  }
  return true;
}

bool Storage::FileExists(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool Storage::DeleteFile(const fs::path& path) {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
  Debug::LogError("Storage: cannot delete '" + path.string() + "': " + ErrnoText(errno));
  return false;
}

std::optional<std::vector<std::uint8_t>> Storage::ReadAllBytes(const fs::path& path) {
  // Non-blocking so that a pipe in place of a file fails below instead of hanging.
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) {
    if (errno == ENOENT) return std::nullopt;
    ThrowIo("cannot open", path, errno);
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) ThrowIo("cannot stat", path, errno);
  if (!S_ISREG(st.st_mode)) ThrowIo("not a file", path, EISDIR);

  std::vector<std::uint8_t> bytes;
  // The size is only a hint for the allocation. Reading goes on until read returns 0, so a file
  // that grows meanwhile is still read to its end.
  bytes.reserve(static_cast<std::size_t>(st.st_size));
  std::uint8_t chunk[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowIo("cannot read", path, errno);
    }
    if (n == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  return bytes;
}

void Storage::WriteAllBytesAtomic(const fs::path& path, std::span<const std::uint8_t> bytes) {
  fs::path tmp = path;
  // Kept in the same folder because rename is atomic only within one file system.
  tmp += ".tmp";
  try {
    WriteFileSynced(tmp, bytes);
    if (::rename(tmp.c_str(), path.c_str()) != 0) ThrowIo("cannot replace", path, errno);
  } catch (...) {
    ::unlink(tmp.c_str());
    throw;
  }
  // Outside the try block: if this sync throws, the new contents are already in place under the
  // final name.
  if (g_fsyncEnabled.load(std::memory_order_relaxed)) {
    const fs::path parent = path.parent_path();
    SyncDirectory(parent.empty() ? fs::path(".") : parent);
  }
}

// Call it only while no atomic write is running in `dir`, since it would delete that write's temp
// file and make its rename fail. A folder that cannot be opened gives 0.
int Storage::RemoveStaleTempFiles(const fs::path& dir) {
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  int removed = 0;
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const fs::path& path = it->path();
    std::error_code typeError;
    if (path.extension() != ".tmp" || !it->is_regular_file(typeError)) continue;
    if (::unlink(path.c_str()) == 0) {
      ++removed;
      Debug::LogWarning("Storage: removed '" + path.string() +
                        "', left by a write that did not finish");
    } else if (errno != ENOENT) {
      Debug::LogError("Storage: cannot remove the unfinished write '" + path.string() +
                      "': " + ErrnoText(errno));
    }
  }
  return removed;
}

void Storage::SetFsyncEnabled(bool enabled) noexcept {
  g_fsyncEnabled.store(enabled);
}
bool Storage::fsyncEnabled() noexcept {
  return g_fsyncEnabled.load();
}

// --- Resources -----------------------------------------------------------------

bool Resources::IsSafeResourcePath(std::string_view resourcePath) {
  if (resourcePath.empty() || resourcePath.front() == '/') return false;
  // The system calls stop at a NUL, so the file opened would differ from the path checked here.
  if (resourcePath.find('\0') != std::string_view::npos) return false;
  std::size_t start = 0;
  while (start <= resourcePath.size()) {
    std::size_t end = resourcePath.find('/', start);
    if (end == std::string_view::npos) end = resourcePath.size();
    // Compares whole segments: "a/.." is refused at its second segment, while "a..b" passes.
    if (resourcePath.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view resourcePath) {
  if (!IsSafeResourcePath(resourcePath)) {
    Debug::LogError("Resources: rejected resource path '" + std::string(resourcePath) +
                    "': it must be relative and stay inside the asset folder");
    return std::nullopt;
  }
  // The suffix is appended, not swapped in, so "a.b" becomes "a.b.json".
  const fs::path file = fs::path(Storage::assetDir()) / (std::string(resourcePath) + ".json");
  std::optional<std::vector<std::uint8_t>> bytes;
  try {
    bytes = Storage::ReadAllBytes(file);
  } catch (const std::runtime_error& e) {
    Debug::LogError(std::string("Resources: ") + e.what());
    return std::nullopt;
  }
  if (!bytes) return std::nullopt;
  // The last argument turns parse exceptions off; bad text comes back as a discarded value
  // instead.
  auto json = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
  if (json.is_discarded()) {
    Debug::LogError("Resources: '" + file.string() + "' is not valid JSON");
    return std::nullopt;
  }
  return json;
}

}  // namespace cw
