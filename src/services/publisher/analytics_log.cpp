#include "services/publisher/analytics_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

#include "platform/base/log.h"
#include "platform/io/storage.h"

namespace cw::vorn {
namespace {

// How much of the end of a file one look-back step reads.
constexpr std::size_t kTailChunk = 16 * 1024;
// A launch looks back at most this far for a line with a sequence number.
constexpr std::size_t kTailLimit = 1024 * 1024;

struct LogState {
  bool ready = false;
  std::uint64_t generation = 0;
  std::uint64_t next = 1;
  std::uint64_t size = 0;        // bytes in the file now
  bool needsNewline = false;     // its last line was torn
  std::uint64_t failures = 0;    // appends that failed since the last one that worked
  std::uint64_t reportedAt = 0;  // the failure count last logged
  std::uint64_t sizeLimit = AnalyticsLog::kDefaultSizeLimit;
};

LogState& State() {
  static LogState state;
  return state;
}

struct Tail {
  bool exists = false;
  std::uint64_t size = 0;
  bool endsWithNewline = true;
  std::uint64_t lastSeq = 0;  // 0: none found
};

// The last sequence number of a file, read backwards from its end.
Tail ReadTail(const std::filesystem::path& path) {
  Tail tail;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return tail;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return tail;
  }
  tail.exists = true;
  tail.size = static_cast<std::uint64_t>(st.st_size);
  std::string buffer;  // the bytes read so far, from `start` to the end
  std::uint64_t start = tail.size;
  while (start > 0 && tail.size - start < kTailLimit) {
    const std::uint64_t step = std::min<std::uint64_t>(kTailChunk, start);
    start -= step;
    std::string chunk(step, '\0');
    const ssize_t n = ::pread(fd, chunk.data(), step, static_cast<off_t>(start));
    if (n != static_cast<ssize_t>(step)) break;
    buffer.insert(0, chunk);
    if (start + buffer.size() == tail.size && !buffer.empty()) {
      tail.endsWithNewline = buffer.back() == '\n';
    }
    // Whole lines only: the first piece may be the end of a line before `start`.
    std::size_t end = buffer.size();
    while (end > 0) {
      std::size_t begin = buffer.rfind('\n', end - 1);
      const bool whole = begin != std::string::npos || start == 0;
      begin = begin == std::string::npos ? 0 : begin + 1;
      if (!whole) break;
      const auto j =
          nlohmann::json::parse(buffer.begin() + static_cast<std::ptrdiff_t>(begin),
                                buffer.begin() + static_cast<std::ptrdiff_t>(end), nullptr, false);
      if (j.is_object() && j.contains("seq") && j["seq"].is_number_unsigned()) {
        tail.lastSeq = j["seq"].get<std::uint64_t>();
        ::close(fd);
        return tail;
      }
      if (begin == 0) break;
      end = begin - 1;
    }
  }
  ::close(fd);
  return tail;
}

LogState& Ready() {
  LogState& s = State();
  if (s.ready && s.generation == Storage::dataDirGeneration()) return s;
  const std::uint64_t limit = s.sizeLimit;
  s = LogState{};
  s.sizeLimit = limit;
  s.ready = true;
  s.generation = Storage::dataDirGeneration();
  const Tail current = ReadTail(AnalyticsLog::Path());
  s.size = current.size;
  s.needsNewline = current.exists && current.size > 0 && !current.endsWithNewline;
  std::uint64_t last = current.lastSeq;
  // A file that was just rotated has no line yet: the rotated one has the last number.
  if (last == 0) last = ReadTail(AnalyticsLog::RotatedPath()).lastSeq;
  s.next = last + 1;
  return s;
}

void NoteFailure(LogState& s, const std::string& why) {
  ++s.failures;
  // The first failure, then one line per tenfold more, each with the count.
  if (s.failures != 1 && s.failures < s.reportedAt * 10) return;
  s.reportedAt = s.failures;
  if (s.failures == 1) {
    Debug::LogError("analytics: could not append to " + AnalyticsLog::Path().string() + ": " + why +
                    " (further failures are counted)");
  } else {
    Debug::LogError("analytics: " + std::to_string(s.failures) + " appends to " +
                    AnalyticsLog::Path().string() + " have failed: " + why);
  }
}

void NoteSuccess(LogState& s) {
  if (s.failures == 0) return;
  Debug::Log("analytics: appending works again after " + std::to_string(s.failures) +
             " failed append(s)");
  s.failures = 0;
  s.reportedAt = 0;
}

// Past the limit the file becomes the rotated one and a new file starts.
void RotateIfFull(LogState& s) {
  if (s.size < s.sizeLimit) return;
  const std::filesystem::path path = AnalyticsLog::Path();
  if (std::rename(path.c_str(), AnalyticsLog::RotatedPath().c_str()) != 0) {
    NoteFailure(s, "cannot rotate it: " + std::generic_category().message(errno));
    return;
  }
  s.size = 0;
  s.needsNewline = false;
}

bool AppendText(const std::string& text, std::string& why) {
  std::FILE* f = std::fopen(AnalyticsLog::Path().c_str(), "ab");
  if (f == nullptr) {
    why = std::generic_category().message(errno);
    return false;
  }
  const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size() && std::fflush(f) == 0;
  if (!ok) why = std::generic_category().message(errno);
  if (std::fclose(f) != 0 && ok) {
    why = std::generic_category().message(errno);
    return false;
  }
  return ok;
}

}  // namespace

std::filesystem::path AnalyticsLog::Path() {
  return std::filesystem::path(Storage::persistentDataPath()) / kFileName;
}

std::filesystem::path AnalyticsLog::RotatedPath() {
  return std::filesystem::path(Storage::persistentDataPath()) / kRotatedFileName;
}

std::uint64_t AnalyticsLog::nextSequence() {
  return Ready().next;
}

void AnalyticsLog::Reset() {
  const std::uint64_t limit = State().sizeLimit;
  State() = LogState{};
  State().sizeLimit = limit;
}

void AnalyticsLog::SetSizeLimit(std::uint64_t bytes) {
  State().sizeLimit = std::max<std::uint64_t>(bytes, 1);
}

void AnalyticsLog::Append(std::string_view source, std::string_view kind, nlohmann::json fields) {
  LogState& s = Ready();
  RotateIfFull(s);
  nlohmann::json line = nlohmann::json::object();
  line["seq"] = s.next;
  line["source"] = source;
  line["kind"] = kind;
  if (fields.is_object()) {
    for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
  }
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  // A line a crash cut short stays on its own line.
  if (s.needsNewline) text.insert(text.begin(), '\n');
  std::string why;
  if (!AppendText(text, why)) {
    NoteFailure(s, why);
    return;
  }
  NoteSuccess(s);
  s.needsNewline = false;
  s.size += text.size();
  ++s.next;
}

}  // namespace cw::vorn
