// The level cycle end to end: boot, levels of the fixture type played by the
// automatic player, stored state and analytics.

#include <gtest/gtest.h>

#include "levelflow/cycle_harness.h"
#include "platform/io/settings.h"

namespace cw::test {
namespace {

TEST_F(CycleTest, ThreeLevelsPrint) {
  InstallFixture();
  StartProcess();
  EXPECT_EQ(Play(3), 0);
  for (auto& l : lines_) std::printf("%s\n", l.c_str());
  for (auto& j : Analytics()) std::printf("%s\n", j.dump().c_str());
  std::printf("Level=%d Money=%d Wax=%d rv=%d\n", PlayerPrefs::GetInt("Level"), PlayerPrefs::GetInt("Money"),
              PlayerPrefs::GetInt("LevelWaxList"), PlayerPrefs::GetInt("rvLevelIndex"));
  for (auto& r : logs_) if (r.level != LogLevel::Info) std::printf("LOG %s\n", r.message.c_str());
}

}  // namespace
}  // namespace cw::test
