// The analytics log across runs: where numbering goes on, a line torn by a
// crash, the size bound, and a folder that cannot be written.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/io/storage.h"
#include "services/publisher/analytics_log.h"
#include "support/world_fixture.h"

namespace cw::test {
namespace {

namespace fs = std::filesystem;
using vorn::AnalyticsLog;

class AnalyticsLogTest : public WorldTest {
 protected:
  AnalyticsLogTest() { AnalyticsLog::Reset(); }
  ~AnalyticsLogTest() override {
    AnalyticsLog::SetSizeLimit(AnalyticsLog::kDefaultSizeLimit);
    AnalyticsLog::Reset();
  }
  static std::vector<std::string> Lines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  static std::uint64_t Seq(const std::string& line) {
    const auto j = nlohmann::json::parse(line, nullptr, false);
    return j.is_object() && j.contains("seq") ? j["seq"].get<std::uint64_t>() : 0;
  }
  // A new run of the game on the same folder.
  static void Relaunch() { AnalyticsLog::Reset(); }
};

// The next run goes on after the last line of the file; only the end is read,
// so a large history costs nothing and what is at the start does not matter.
TEST_F(AnalyticsLogTest, ARunGoesOnAfterTheLastLineOfTheFile) {
  {
    std::ofstream out(AnalyticsLog::Path());
    out << R"({"seq":900000,"source":"vorn","kind":"old"})"
        << "\n";
    for (int i = 0; i < 20000; ++i)
      out << R"({"source":"vorn","kind":"no number"})"
          << "\n";
    out << R"({"seq":41,"source":"vorn","kind":"event"})"
        << "\n";
  }
  EXPECT_EQ(AnalyticsLog::nextSequence(), 42u);
  AnalyticsLog::Append("vorn", "setup", {});
  EXPECT_EQ(Seq(Lines(AnalyticsLog::Path()).back()), 42u);
}

TEST_F(AnalyticsLogTest, ALineTornByACrashIsEndedBeforeTheNextOne) {
  {
    std::ofstream out(AnalyticsLog::Path());
    out << R"({"seq":1,"source":"vorn","kind":"setup"})"
        << "\n";
    out << R"({"seq":2,"source":"vorn","kind":"ev)";  // the crash
  }
  AnalyticsLog::Append("vorn", "setup", {});
  AnalyticsLog::Append("stats", "init", {});
  const auto lines = Lines(AnalyticsLog::Path());
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], R"({"seq":2,"source":"vorn","kind":"ev)");
  EXPECT_EQ(Seq(lines[2]), 2u);
  EXPECT_EQ(Seq(lines[3]), 3u);
}

TEST_F(AnalyticsLogTest, AFullFileMovesAsideAndTheNewestLinesAreKept) {
  AnalyticsLog::SetSizeLimit(2048);
  for (int i = 0; i < 200; ++i) AnalyticsLog::Append("vorn", "event", {{"i", i}});
  const auto current = Lines(AnalyticsLog::Path());
  const auto rotated = Lines(AnalyticsLog::RotatedPath());
  ASSERT_FALSE(current.empty());
  ASSERT_FALSE(rotated.empty());
  EXPECT_LE(fs::file_size(AnalyticsLog::Path()), 2048u + 128u);
  EXPECT_LE(fs::file_size(AnalyticsLog::RotatedPath()), 2048u + 128u);
  EXPECT_EQ(Seq(current.back()), 200u);                      // the newest line is kept
  EXPECT_EQ(Seq(rotated.back()) + 1, Seq(current.front()));  // and the ones just before it

  // A run that starts right after a rotation numbers on from the rotated file.
  fs::remove(AnalyticsLog::Path());
  Relaunch();
  EXPECT_EQ(AnalyticsLog::nextSequence(), Seq(rotated.back()) + 1);
}

TEST_F(AnalyticsLogTest, AnAppendThatKeepsFailingIsLoggedOnceWithACount) {
  std::ofstream(dataDir() / "a file") << "in the way";
  Storage::SetDataDir(dataDir() / "a file" / "data");
  ClearLogs();
  for (int i = 0; i < 24; ++i) AnalyticsLog::Append("vorn", "event", {});
  int errors = 0;
  for (const LogRecord& r : logs()) errors += r.level == LogLevel::Error ? 1 : 0;
  EXPECT_LE(errors, 3);  // the data folder's own line, the first failure, the tenth
  EXPECT_TRUE(Logged(LogLevel::Error, "further failures are counted"));
  EXPECT_TRUE(Logged(LogLevel::Error, "10 appends"));
  Storage::SetDataDir(dataDir());
}

}  // namespace
}  // namespace cw::test
