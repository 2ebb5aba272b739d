#pragma once
// The offline analytics sink: every analytics call of the publisher layer and of
// the second analytics service becomes one JSON line in "analytics.jsonl" in the
// data folder, with a sequence number that keeps rising across runs and the
// service it came from.

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>

namespace cw::vorn {

class AnalyticsLog {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  // Appends {"seq", "source", "kind", ...fields}. A write that fails is logged
  // and the game goes on.
  static void Append(std::string_view source, std::string_view kind, nlohmann::json fields);
  static std::filesystem::path Path();
  // The sequence number the next line gets.
  static std::uint64_t nextSequence();
  // Forgets the cached sequence (a new data folder or a test).
  static void Reset();
};

}  // namespace cw::vorn
