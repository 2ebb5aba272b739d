// The level catalogue and the level record: which level comes next.

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "levelflow/fixture_level.h"
#include "levelflow/game_assets.h"
#include "levelflow/level_data.h"
#include "levelflow/session_hud.h"
#include "platform/core/scene.h"
#include "platform/io/settings.h"
#include "services/publisher/vorn_sdk.h"
#include "support/world_fixture.h"

namespace cw::test {
namespace {

// A level without FixtureMarks, used wherever a test only needs some playable template.
const Template kLevel("Selection Level", [](GameObject&) {});
// Carries the RV mark that Validate looks for on entries of rvlevels.
const Template kRvLevel("Selection VIP", [](GameObject& root) {
  root.AddComponent<FixtureMarks>().special = SpecialLevels::RV;
});
// Lacks the RV mark on purpose, so that Validate has an rvlevels entry to complain about.
const Template kUnmarkedVip("Selection Unmarked VIP", [](GameObject&) {});
const Template kSquid("Selection Squid", [](GameObject& root) {
  root.AddComponent<FixtureMarks>().mold = MoldType::Squid;
});

class SelectionTest : public WorldTest {
 protected:
  SelectionTest() {
    VornCore::ResetAll();
    // The flag is static and outlives the LevelData that set it, so it is cleared before and after
    // each test; otherwise a VIP level built in one test would still show in the next.
    LevelData::isThatAnRvLevel = false;
    assets_ = &GameObject::Create("Assets").AddComponent<GameAssets>();
    assets_->sandManager = &kLevel;
    // Five entries give the wax counter a length to wrap at, and each data entry has its own
    // colour i.
    for (int i = 0; i < 5; ++i) {
      assets_->waxMoldLevels.push_back(&kLevel);
      assets_->waxMoldData.push_back(PourWaxLevelData{1, {i}});
    }
    assets_->HotWaterLevels = {&kLevel};
    assets_->HotWaterLevelsData = {HotWaterCandleData{0}, HotWaterCandleData{0}};
    assets_->DipCandleLevels = {&kLevel};
    assets_->RunnerCandleLevels = {&kLevel};
    assets_->RunnerCandleLevelsData = {RunnerCandleData{}};
    // The remote value "levels" picks one of these orders by index, and index 1 is the default.
    // The first type differs in each, so the type of level 0 tells which order was chosen.
    assets_->levelsOrders = {
        LevelsOrderABTest{{LevelType::DipCandle}, {}},
        LevelsOrderABTest{{LevelType::WaxMoldCandle, LevelType::HotWaterCandle,
                           LevelType::DipCandle}, {}},
        LevelsOrderABTest{{LevelType::CandleRunner}, {}}};
  }
  ~SelectionTest() override {
    VornCore::ResetAll();
    LevelData::isThatAnRvLevel = false;
  }

  void Remote(std::map<std::string, std::string> values) {
    VornAnalytics::CompleteRemoteFetch(std::move(values));
  }
  // The level is zero-based, as stored under "Level", while VIP entries count from one: Build(2)
  // is level number 3. With VIP entries set, a build can also advance "rvLevelIndex", so repeating
  // the same call may give another record.
  LevelData Build(int level) { return LevelData(level, *assets_, nullptr); }
  // Puts a VIP level before each level number in the list, which the tests keep ascending. The
  // three lists get the same length because they are read by the same index, and both containers
  // hold the same set, so the result does not depend on which one is used.
  void Vip(std::vector<int> before, const Template* tmpl = &kRvLevel) {
    LevelDataContainer set;
    set.rvLevelIndexs = before;
    set.rvlevels.assign(before.size(), tmpl);
    set.rvWaxMoldData.assign(before.size(), PourWaxLevelData{1, {9}});
    assets_->LevelDataContainers = {set, set};
  }

  GameAssets* assets_ = nullptr;
};

TEST_F(SelectionTest, TheOrderRepeatsCyclically) {
  const LevelType expected[] = {LevelType::WaxMoldCandle, LevelType::HotWaterCandle,
                                LevelType::DipCandle, LevelType::WaxMoldCandle,
                                LevelType::HotWaterCandle};
  // The order has three types, so level 3 is back at index 0 and level 4 at index 1.
  for (int level = 0; level < 5; ++level) {
    EXPECT_EQ(Build(level).levelType, expected[level]) << "level " << level;
  }
}

TEST_F(SelectionTest, TheRemoteOrderValueIsAPositiveRemainderWithTheDefaultForBadValues) {
  struct Case {
    const char* levels;
    LevelType first;
  } cases[] = {
      {"5", LevelType::CandleRunner},     // 5 mod 3 = 2
      {"3", LevelType::DipCandle},        // 0
      {"-3", LevelType::WaxMoldCandle},   // negative: the default 1
      {"seven", LevelType::WaxMoldCandle},
      {"", LevelType::WaxMoldCandle},
  };
  for (const Case& c : cases) {
    // Drops the fetch of the previous case, so each value is judged without leftovers.
    VornCore::ResetAll();
    Remote({{"levels", c.levels}});
    EXPECT_EQ(Build(0).levelType, c.first) << "levels=" << c.levels;
  }
}

// The stored counter is taken as a positive remainder of the five wax levels: 7 gives 2 and -1
// gives 4. Saving writes the wrapped index plus one, so a stored 7 becomes 3, and a stored 4
// becomes 5, which wraps to 0 on the next read.
TEST_F(SelectionTest, TheTypeCounterWrapsAndAdvancesAfterTheLevel) {
  struct Case {
    int stored;
    int index;
  } cases[] = {{7, 2}, {0, 0}, {4, 4}, {-1, 4}};
  for (const Case& c : cases) {
    PlayerPrefs::SetInt("LevelWaxList", c.stored);
    const LevelData data = Build(0);
    EXPECT_EQ(data.levelIndex, c.index) << "stored " << c.stored;
    data.SaveTheData();
    EXPECT_EQ(PlayerPrefs::GetInt("LevelWaxList"), c.index + 1);
  }
}

TEST_F(SelectionTest, AVipLevelIsInsertedBeforeItsNumberAndAdvancesNoCounter) {
  Vip({3, 6});
  const LevelData vip = Build(2);
  EXPECT_TRUE(LevelData::isThatAnRvLevel);
  EXPECT_TRUE(vip.IsVipLevel());
  EXPECT_EQ(vip.levelType, LevelType::WaxMoldCandle);
  // The record carries the sandManager template and not the kRvLevel entry from rvlevels.
  EXPECT_EQ(vip.levelTemplate, assets_->sandManager);
  EXPECT_EQ(vip.levelIndex, 0);
  EXPECT_EQ(PlayerPrefs::GetInt("rvLevelIndex"), 1);  // at once, finished or not
  vip.SaveTheData();
  EXPECT_FALSE(PlayerPrefs::HasKey("LevelWaxList"));

  // The index now points at entry 6, so number 3 no longer matches and level 2 takes its regular
  // type, the third in the order.
  const LevelData regular = Build(2);  // "Level" stayed: the regular level 3 follows
  EXPECT_FALSE(LevelData::isThatAnRvLevel);
  EXPECT_FALSE(regular.IsVipLevel());
  EXPECT_EQ(regular.levelType, LevelType::DipCandle);
}

TEST_F(SelectionTest, AStaleVipEntryIsSkippedInsteadOfBlockingTheRest) {
  Vip({2, 6});
  const LevelData before = Build(4);  // level number 5: entry 2 has passed
  EXPECT_FALSE(before.IsVipLevel());
  EXPECT_EQ(PlayerPrefs::GetInt("rvLevelIndex"), 1);
  // Level 5 is number 6 and matches the second entry; using it moves the index to 2, past the end
  // of the list.
  EXPECT_TRUE(Build(5).IsVipLevel());
  EXPECT_EQ(PlayerPrefs::GetInt("rvLevelIndex"), 2);
  EXPECT_FALSE(Build(6).IsVipLevel());  // the list is used up
}

TEST_F(SelectionTest, TypeSettingsAndColours) {
  PlayerPrefs::SetInt("CandleRunnerLevels", 0);
  // Order 2 starts with CandleRunner, whose record keeps the fixed title even though
  // endLevelTitles has an entry.
  Remote({{"levels", "2"}});
  assets_->endLevelTitles = {"lovely"};
  const LevelData runner = Build(0);
  EXPECT_EQ(runner.EndLevelTitle, "LEVEL COMPLETE!");
  EXPECT_EQ(runner.moldType, MoldType::AmongAs);

  // Removes the remote value, so the default order applies again and level 0 is a wax level. Its
  // counter is still unset, so the entries replaced at index 0 are the ones used.
  VornCore::ResetAll();
  assets_->waxMoldLevels[0] = &kSquid;
  assets_->waxMoldData[0] = PourWaxLevelData{5, {4, 8, 12}};
  const LevelData wax = Build(0);
  EXPECT_EQ(wax.EndLevelTitle, "LOVELY");
  EXPECT_EQ(wax.moldType, MoldType::Squid);
  // More colours asked for than there are: each candidate once.
  ASSERT_EQ(wax.waxColor.size(), 3u);
  std::vector<int> got;
  for (const LevelColorData& c : wax.waxColor) got.push_back(c.colorData);
  // Sorted first, so the check holds whatever order the colours were picked in.
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (std::vector<int>{4, 8, 12}));
}

TEST_F(SelectionTest, TheVariantsAreReadOncePerLevel) {
  const LevelData first = Build(0);
  EXPECT_EQ(first.levelType, LevelType::WaxMoldCandle);
  // Remote values that arrive during the level wait for the next record.
  Remote({{"levels", "2"}});
  // The order chosen for the existing record still answers here; only the next Build takes up the
  // new value.
  EXPECT_EQ(assets_->LevelsOrder().front(), LevelType::WaxMoldCandle);
  EXPECT_EQ(Build(0).levelType, LevelType::CandleRunner);
}

TEST_F(SelectionTest, AnEmptyListIsNamedAndTheRecordIsNotPlayable) {
  assets_->DipCandleLevels.clear();
  Vip({4}, &kUnmarkedVip);
  const std::vector<std::string> problems = assets_->Validate();
  // Matches part of a message, so the wording around it may change.
  auto mentions = [&problems](const std::string& what) {
    return std::any_of(problems.begin(), problems.end(),
                       [&what](const std::string& p) { return p.find(what) != std::string::npos; });
  };
  EXPECT_TRUE(mentions("DipCandleLevels is empty"));
  EXPECT_TRUE(mentions("rvlevels[0] does not carry the RV mark"));
  // Level 2 is the DipCandle slot of the default order, so it meets the emptied list; the record
  // names that list as its problem.
  const LevelData dip = Build(2);
  EXPECT_FALSE(dip.playable);
  EXPECT_NE(dip.problem.find("DipCandleLevels"), std::string::npos);
  // Without any order no type can be chosen, so even level 0 is unplayable.
  assets_->levelsOrders.clear();
  EXPECT_FALSE(Build(0).playable);
}

}  // namespace
}  // namespace cw::test
