#pragma once
// The offline analytics sink: every analytics call of the publisher layer and of
// the second analytics service becomes one JSON line in "analytics.jsonl" in the
// data folder, with a sequence number that keeps rising across runs and the
// service it came from.
//
// The file is bounded: past its size limit it moves to "analytics.1.jsonl"
// (replacing the one before) and a new file starts, so the newest lines are
// kept. A launch reads only the end of the file, for the last sequence number,
// and a last line torn by a crash is ended before the next line is appended.

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>

namespace cw::vorn {

class AnalyticsLog {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  static constexpr const char* kRotatedFileName = "analytics.1.jsonl";
  static constexpr std::uint64_t kDefaultSizeLimit = 8ull << 20;

  // Appends {"seq", "source", "kind", ...fields}. A write that fails is logged
  // (a run of failures once, with a count) and the game goes on.
  static void Append(std::string_view source, std::string_view kind, nlohmann::json fields);
  static std::filesystem::path Path();
  static std::filesystem::path RotatedPath();
  // The sequence number the next line gets.
  static std::uint64_t nextSequence();
  // Forgets the cached sequence (a new data folder or a test).
  static void Reset();
  // The size past which the file is rotated (tests, benchmarks).
  static void SetSizeLimit(std::uint64_t bytes);
};

}  // namespace cw::vorn
