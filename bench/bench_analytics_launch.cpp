// What the analytics log costs a launch as its history grows: the first line
// of a run (the sequence number found, the line appended) with 1 MB and with
// 100 MB of earlier lines in the file. Prints the median of each and their
// ratio; the launch should not depend on the history (ratio <= 1.1).
//
//   build/release/bench/bench_analytics_launch [runs]
//
// Files go to a fresh folder under $CW_BENCH_DIR (or the system temp folder).

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/io/storage.h"
#include "services/publisher/analytics_log.h"

namespace {
namespace fs = std::filesystem;
using cw::vorn::AnalyticsLog;

fs::path MakeFolder() {
  const char* base = std::getenv("CW_BENCH_DIR");
  std::string pattern =
      ((base != nullptr && base[0] != '\0') ? fs::path(base) : fs::temp_directory_path()) /
      "cw-bench-XXXXXX";
  return ::mkdtemp(pattern.data());
}

// About `bytes` of lines as the game writes them.
void WriteHistory(const fs::path& file, std::uint64_t bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  std::uint64_t written = 0;
  for (std::uint64_t seq = 1; written < bytes; ++seq) {
    const std::string line =
        R"({"seq":)" + std::to_string(seq) +
        R"(,"source":"vorn","kind":"event","name":"rvImpression","params":{"adReady":1,)"
        R"("lastMissionID":12,"location":"Click3XButtonEndLevelScreen"},"targets":4,)"
        R"("timed":false,"internal":false})"
        "\n";
    out << line;
    written += line.size();
  }
}

double MedianLaunchMs(const fs::path& folder, std::uint64_t historyBytes, int runs) {
  const fs::path file = folder / AnalyticsLog::kFileName;
  WriteHistory(file, historyBytes);
  cw::Storage::SetDataDir(folder);
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    AnalyticsLog::Reset();
    const auto start = std::chrono::steady_clock::now();
    AnalyticsLog::Append("vorn", "setup", nlohmann::json::object());
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count());
  }
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
  // The rotation would move a 100 MB history aside at the first append; the
  // benchmark measures the read of the history, so the limit is out of the way.
  AnalyticsLog::SetSizeLimit(1ull << 40);
  const fs::path small = MakeFolder();
  const fs::path large = MakeFolder();
  const double a = MedianLaunchMs(small, 1ull << 20, runs);
  const double b = MedianLaunchMs(large, 100ull << 20, runs);
  std::error_code ec;
  fs::remove_all(small, ec);
  fs::remove_all(large, ec);
  std::printf("analytics launch, 1 MB of history:   %.3f ms (median of %d)\n", a, runs);
  std::printf("analytics launch, 100 MB of history: %.3f ms (median of %d)\n", b, runs);
  std::printf("ratio 100 MB / 1 MB: %.2f (target <= 1.1)\n", b / a);
  return b / a <= 1.1 ? 0 : 1;
}
