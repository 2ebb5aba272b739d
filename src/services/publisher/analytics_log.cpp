/*
 * Appends analytics events as JSON lines and numbers them. The next number is cached in one shared
 * state, which is rebuilt by scanning the existing file on first use, after Reset, or when the
 * data folder's generation changes.
 */
#include "services/publisher/analytics_log.h"

#include <cstdio>
#include <fstream>
#include <string>

#include "platform/base/log.h"
#include "platform/io/storage.h"

namespace cw::vorn {
namespace {

struct LogState {
  bool counted = false;
  std::uint64_t generation = 0;
  std::uint64_t next = 1;
};

LogState& State() {
  static LogState state;
  return state;
}

// Continues after the last sequence number already in the file.
void CountExisting(LogState& s) {
  s.counted = true;
  s.generation = Storage::dataDirGeneration();
  s.next = 1;
  std::ifstream in(AnalyticsLog::Path());
  std::string line;
  while (std::getline(in, line)) {
    // Parsed without exceptions: a damaged or half-written line gives a discarded value, fails the
    // object test and is skipped.
    const auto j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_object() && j.contains("seq") && j["seq"].is_number_unsigned()) {
      // Takes the highest number, not the last one read: lines numbered 7 and then 3 make the next
      // one 8.
      s.next = std::max(s.next, j["seq"].get<std::uint64_t>() + 1);
    }
  }
}

LogState& Ready() {
  LogState& s = State();
  if (!s.counted || s.generation != Storage::dataDirGeneration()) CountExisting(s);
  return s;
}

}  // namespace

std::filesystem::path AnalyticsLog::Path() {
  return std::filesystem::path(Storage::persistentDataPath()) / kFileName;
}

std::uint64_t AnalyticsLog::nextSequence() {
  return Ready().next;
}

void AnalyticsLog::Reset() {
  State() = LogState{};
}

void AnalyticsLog::Append(std::string_view source, std::string_view kind, nlohmann::json fields) {
  LogState& s = Ready();
  nlohmann::json line = nlohmann::json::object();
  line["seq"] = s.next;
  line["source"] = source;
  line["kind"] = kind;
  if (fields.is_object()) {
    for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
  }
  // Invalid UTF-8 is replaced instead of making dump throw.
  const std::string text =
      line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  std::FILE* f = std::fopen(Path().c_str(), "ab");
  const bool ok = f != nullptr && std::fwrite(text.data(), 1, text.size(), f) == text.size() &&
                  std::fflush(f) == 0;
  if (f != nullptr) std::fclose(f);
  if (!ok) {
    Debug::LogError("analytics: could not append to " + Path().string());
    return;
  }
  // Raised only after a complete write, so a failed append leaves its number for the next line.
  ++s.next;
}

}  // namespace cw::vorn
