/*
 * Checks how the progression manager counts steps and stores two records, the main count and a
 * count for each core. A step raises the main count and also the count of the core that the old
 * main count picks from the core list, modulo its length. The fixture writes two cores and no
 * relations; the tests then drive the manager by event, by call or by the development button.
 * Assets and records have to be written before the first Instance() call, since the manager reads
 * them when it is created.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/development/send_progression_next_level_button.h"
#include "framework/events/progression_events.h"
#include "framework/progression/progression_manager.h"
#include "framework/saving/user_data_controller.h"
#include "scene_assets_fixture.h"

namespace cw {
namespace {

using qel::progression::ProgressionManager;
using Store = qel::data::UserDataController;

class ProgressionTest : public test::SceneAssetsTest {
 protected:
  ProgressionTest() {
    WriteMain({"CoreA", "CoreB"});
    WriteRelations(nlohmann::json::array());
  }
  // Reads the store and not the manager, so the tests catch a count that changed in memory but was
  // not saved.
  static int StoredMain() {
    return Store::ReadData<qel::progression::MainProgressionSaveData>().mainProgression;
  }
  static std::map<std::string, int> StoredCores() {
    return Store::ReadData<qel::progression::CoreProgressionsSaveData>().coreProgressions;
  }
};

TEST_F(ProgressionTest, FirstRunStartsAtZeroAndCoresFallBackToTheDefault) {
  EXPECT_EQ(ProgressionManager::Instance().MainProgression(), 0);
  EXPECT_EQ(ProgressionManager::GetProgressionForCore("CoreA", 0), 0);
  // The caller's default comes back for an unknown core and is not saved, so the data folder stays
  // empty below.
  EXPECT_EQ(ProgressionManager::GetProgressionForCore("CoreA", 7), 7);
  EXPECT_TRUE(std::filesystem::is_empty(dataDir() / "data"));
}

// Each step counts on the core picked by the main progression before the step.
TEST_F(ProgressionTest, StepsCountOnTheCurrentCoreAndStoreBothRecords) {
  struct Step {
    int main;
    std::map<std::string, int> cores;
  };
  // Main counts 0, 1 and 2 pick CoreA, CoreB and, as 2 mod 2 is 0, CoreA again.
  const std::vector<Step> expected = {
      {1, {{"CoreA", 1}}},
      {2, {{"CoreA", 1}, {"CoreB", 1}}},
      {3, {{"CoreA", 2}, {"CoreB", 1}}},
  };
  auto& manager = ProgressionManager::Instance();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    qel::events::progression::ProgressionEvent::Send();
    EXPECT_EQ(manager.MainProgression(), expected[i].main) << "step " << i;
    EXPECT_EQ(StoredMain(), expected[i].main) << "step " << i;
    EXPECT_EQ(StoredCores(), expected[i].cores) << "step " << i;
  }
  EXPECT_TRUE(std::filesystem::exists(dataDir() / "data" /
                                      "Core.Qel_ProgressionSystem_CoreProgressionsSaveData.save"));
}

TEST_F(ProgressionTest, ANewManagerContinuesFromTheStoredMainProgression) {
  qel::progression::MainProgressionSaveData main;
  main.mainProgression = 5;
  Store::SaveData(main);
  EXPECT_EQ(ProgressionManager::Instance().MainProgression(), 5);
}

TEST_F(ProgressionTest, StatusAnswersTheMainProgressionNotACoreProgression) {
  // A high count for CoreA keeps a core's count from being mistaken for the main count, which two
  // steps bring to 2. The event passes its arguments by reference, and the answer is written into
  // them.
  ProgressionManager::SaveProgressionForCore("CoreA", 9);
  auto& manager = ProgressionManager::Instance();
  manager.MakeProgression();
  manager.MakeProgression();
  ProgressionStatusEventArgs status;
  qel::events::progression::ProgressionStatusEvent::Send(status);
  EXPECT_EQ(status.levelIndex, 2);
}

TEST_F(ProgressionTest, ClearingStartsTheCountAgainFromZero) {
  auto& manager = ProgressionManager::Instance();
  manager.MakeProgression();
  manager.MakeProgression();
  manager.ClearProgressions();
  EXPECT_EQ(manager.MainProgression(), 0);
  EXPECT_EQ(StoredMain(), 0);
  EXPECT_TRUE(StoredCores().empty());
  // The next step is the first one again, not the old count plus one.
  manager.MakeProgression();
  EXPECT_EQ(StoredMain(), 1);
  // Main count 0 picks CoreA again, and the entry CoreB got from the second step above is gone.
  EXPECT_EQ(StoredCores(), (std::map<std::string, int>{{"CoreA", 1}}));
}

TEST_F(ProgressionTest, WithoutCoresAStepCountsOnlyTheMainProgression) {
  // Replaces the fixture's core list while no manager exists yet; a later write would come too
  // late for it.
  WriteMain({});
  auto& manager = ProgressionManager::Instance();
  manager.MakeProgression();
  EXPECT_EQ(StoredMain(), 1);
  EXPECT_TRUE(StoredCores().empty());
  // Counting the errors shows that the empty list is reported once for the step and not repeated.
  int errors = 0;
  for (const auto& r : logs()) errors += r.level == LogLevel::Error ? 1 : 0;
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(Logged(LogLevel::Error, "the list is empty"));
}

// The button asks for the current core first and counts the step second, so the
// loader sees the old counters when it picks the core.
TEST_F(ProgressionTest, TheDevelopmentButtonReloadsFirstAndCountsSecond) {
  auto& manager = ProgressionManager::Instance();
  std::vector<int> mainSeenAtReload;
  auto& listener = GameObject::Create("listener");
  qel::events::level::LoadCurrentProgressionEvent::Subscribe(
      &listener, [&] { mainSeenAtReload.push_back(manager.MainProgression()); });
  auto& button =
      GameObject::Create("button").AddComponent<qel::development::SendProgressionNextLevelButton>();
  button.OnClick();
  button.OnClick();
  EXPECT_EQ(mainSeenAtReload, (std::vector<int>{0, 1}));
  EXPECT_EQ(StoredMain(), 2);
}

}  // namespace
}  // namespace cw
