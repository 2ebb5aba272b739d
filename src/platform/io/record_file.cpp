/*
 * Stores a typed payload in a file framed by magic, version, type name, length and checksum, and
 * keeps saves from replacing data that could not be read. Write frames the payload with Wrap and
 * hands it to Storage; ReadFile fetches the raw bytes, and Unwrap checks them and throws
 * DecodeError on a mismatch. Files that fail to read, or fail to move aside, are listed in
 * KeptFiles, which is shared by the whole process, and Write refuses them until a later read
 * succeeds.
 */
#include "platform/io/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>
#include <stdexcept>
#include <system_error>

#include "platform/base/log.h"
#include "platform/io/storage.h"

namespace cw {
namespace fs = std::filesystem;

namespace {

// Eight tables so the loop takes eight bytes a step ("slicing by 8"); table 0
// is the classic byte-at-a-time one.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;

constexpr CrcTables MakeCrcTables() {
  CrcTables t{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    // Handles one bit per step. For i = 128, seven shifts bring it down to 1 and the eighth step
    // yields 0xEDB88320, so that is t[0][128].
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[0][i] = c;
  }
  for (std::size_t i = 0; i < 256; ++i) {
    // Table k holds the effect of a byte that is followed by k zero bytes. Each entry moves the
    // one in table k - 1 on by a byte, so table 0 must be complete first.
    for (std::size_t k = 1; k < 8; ++k) t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFFu];
  }
  return t;
}

constexpr CrcTables kCrc = MakeCrcTables();

constexpr std::size_t kMagicSize = sizeof(RecordFile::kMagic);
// magic + version + type name length + payload length + CRC
constexpr std::size_t kMinFileSize = kMagicSize + 4 + 4 + 8 + 4;

// Files that exist but that this process could not read or keep aside: a save
// must not replace what may be the player's only copy.
class KeptFiles {
 public:
  static KeptFiles& Instance() {
    static KeptFiles kept;
    return kept;
  }
  // Paths are compared as written, not by the file they lead to, so an entry is found again only
  // under the same spelling; Write looks up the resolved path.
  void Keep(const fs::path& file) {
    std::lock_guard lock(mutex_);
    files_.insert(file);
  }
  void Release(const fs::path& file) {
    std::lock_guard lock(mutex_);
    files_.erase(file);
  }
  bool IsKept(const fs::path& file) {
    std::lock_guard lock(mutex_);
    return files_.contains(file);
  }

 private:
  std::mutex mutex_;
  std::set<fs::path> files_;
};

std::string ErrnoText(int err) {
  return std::generic_category().message(err);
}

// Something is at `file` that cannot be opened for reading (a regular file
// without permission, for one). A folder or other non-file fails the rename.
bool ExistsButCannotBeOpened(const fs::path& file, int& err) {
  struct stat st {};
  // lstat does not follow links, so a symbolic link is not a regular file here and gives false.
  if (::lstat(file.c_str(), &st) != 0) return false;
  if (!S_ISREG(st.st_mode)) return false;
  // O_NONBLOCK keeps the open from hanging should a pipe have taken the file's place since the
  // lstat.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd >= 0) {
    ::close(fd);
    return false;
  }
  err = errno;
  // ENOENT means that the file vanished between the two calls, so there is nothing left to
  // protect.
  return err != ENOENT;
}

}  // namespace

// Inverting on the way in and out lets calls be chained: passing the CRC of one part as `crc` for
// the next gives the CRC of both joined. Empty input returns `crc` unchanged.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
  crc = ~crc;
  const std::uint8_t* p = bytes.data();
  std::size_t n = bytes.size();
  for (; n >= 8; p += 8, n -= 8) {
    // Built byte by byte, so the result depends on neither the machine's byte order nor the
    // alignment of the data.
    const std::uint32_t lo =
        crc ^ (static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
               static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
    // The first byte has seven more after it in this step and so uses table 7; the last has none
    // and uses table 0.
    crc = kCrc[7][lo & 0xFFu] ^ kCrc[6][(lo >> 8) & 0xFFu] ^ kCrc[5][(lo >> 16) & 0xFFu] ^
          kCrc[4][lo >> 24] ^ kCrc[3][p[4]] ^ kCrc[2][p[5]] ^ kCrc[1][p[6]] ^ kCrc[0][p[7]];
  }
  // Takes what is left over: of 21 bytes, two steps above cover 16 and this loop the other 5.
  for (; n > 0; ++p, --n) crc = kCrc[0][(crc ^ *p) & 0xFFu] ^ (crc >> 8);
  return ~crc;
}

std::vector<std::uint8_t> RecordFile::Wrap(std::string_view typeName,
                                           std::span<const std::uint8_t> payload) {
  BinaryWriter out;
  out.WriteRaw({reinterpret_cast<const std::uint8_t*>(kMagic), kMagicSize});
  out.WriteU32(kFormatVersion);
  out.WriteString(typeName);
  out.WriteU64(payload.size());
  out.WriteRaw(payload);
  // Covers everything written so far, header included, so it has to come last.
  out.WriteU32(Crc32(out.bytes()));
  return out.TakeBytes();
}

// The result points into `image` and is not a copy, so the caller must keep those bytes alive
// while using it.
std::span<const std::uint8_t> RecordFile::Unwrap(std::span<const std::uint8_t> image,
                                                 std::string_view typeName) {
  // Must come first: the magic comparison and the split of the last four bytes rely on this
  // length.
  if (image.size() < kMinFileSize) throw DecodeError("file is too short to be a record file");
  if (std::memcmp(image.data(), kMagic, kMagicSize) != 0) {
    throw DecodeError("not a record file (bad magic)");
  }
  const auto body = image.first(image.size() - 4);
  BinaryReader trailer(image.last(4));
  // Checked before the fields are parsed, so damage to the header shows up as a checksum error and
  // not as an odd version or type.
  if (trailer.ReadU32() != Crc32(body)) throw DecodeError("checksum mismatch");

  BinaryReader in(body);
  in.ReadRaw(kMagicSize);
  const std::uint32_t version = in.ReadU32();
  if (version != kFormatVersion) {
    throw DecodeError("unsupported format version " + std::to_string(version));
  }
  const std::string_view storedType = in.ReadStringView();
  if (storedType != typeName) {
    throw DecodeError("holds a '" + std::string(storedType) + "' record, expected '" +
                      std::string(typeName) + "'");
  }
  const std::uint64_t length = in.ReadU64();
  // Has to match exactly, which rejects extra bytes after the payload as well as missing ones.
  if (length != in.remaining()) {
    throw DecodeError("payload length " + std::to_string(length) + " does not match the " +
                      std::to_string(in.remaining()) + " bytes stored");
  }
  return in.ReadRaw(length);
}

fs::path RecordFile::Resolve(const fs::path& path) {
  if (path.is_absolute()) return path;
  return fs::path(Storage::persistentDataPath()) / path;
}

fs::path RecordFile::CorruptPath(const fs::path& path) {
  fs::path out = Resolve(path);
  // Added to the full name, so save.dat becomes save.dat.corrupt and keeps its extension.
  out += ".corrupt";
  return out;
}

void RecordFile::Write(const fs::path& path, std::string_view typeName,
                       std::span<const std::uint8_t> payload) {
  const fs::path file = Resolve(path);
  int err = 0;
  if (ExistsButCannotBeOpened(file, err)) {
    KeptFiles::Instance().Keep(file);
    throw std::runtime_error("not replacing '" + file.string() + "': it cannot be read (" +
                             ErrnoText(err) + ")");
  }
  // The file may open now and still have failed an earlier read, after which the program took it
  // as absent. Saving over it would lose what it holds.
  if (KeptFiles::Instance().IsKept(file)) {
    throw std::runtime_error("not replacing '" + file.string() +
                             "': it holds data that could not be read");
  }
  Storage::WriteAllBytesAtomic(file, Wrap(typeName, payload));
}

bool RecordFile::ReadFile(const fs::path& path, fs::path& file,
                          std::optional<std::vector<std::uint8_t>>& bytes) {
  try {
    file = Resolve(path);
    bytes = Storage::ReadAllBytes(file);
  } catch (const std::exception& e) {
    // When Resolve itself throws, `file` may still be empty, so the path is noted as it was given.
    NoteUnreadable(file.empty() ? path : file, e.what());
    return false;
  }
  // Readable (or gone) now: a save may replace it again.
  KeptFiles::Instance().Release(file);
  return true;
}

void RecordFile::NoteUnreadable(const fs::path& file, std::string_view reason) {
  KeptFiles::Instance().Keep(file);
  Debug::LogError("RecordFile: cannot read '" + file.string() + "' (" + std::string(reason) +
                  "); it reads as absent and is left as it is");
}

bool RecordFile::MoveAside(const fs::path& file, std::string_view reason) {
  const fs::path aside = CorruptPath(file);
  // rename replaces an older .corrupt in one step.
  if (std::rename(file.c_str(), aside.c_str()) == 0) {
    Debug::LogError("RecordFile: cannot decode '" + file.string() + "' (" + std::string(reason) +
                    "); moved it aside to '" + aside.string() + "'");
    return true;
  }
  // Saved at once, because the calls that follow may change errno before the message is built.
  const int err = errno;
  KeptFiles::Instance().Keep(file);
  Debug::LogError("RecordFile: cannot decode '" + file.string() + "' (" + std::string(reason) +
                  ") and cannot move it aside (" + ErrnoText(err) +
                  "); it is left as it is and not overwritten");
  return false;
}

}  // namespace cw
