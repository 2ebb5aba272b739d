// The level catalogue and the level record: which level comes next.

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "content/level_kinds.h"
#include "levelflow/fixture_level.h"
#include "levelflow/game_assets.h"
#include "levelflow/level_data.h"
#include "levelflow/level_kind.h"
#include "levelflow/level_marks.h"
#include "levelflow/session_hud.h"
#include "platform/core/scene.h"
#include "platform/io/settings.h"
#include "services/publisher/vorn_sdk.h"
#include "support/world_fixture.h"

namespace cw::test {
namespace {

// Its builder adds nothing, so this template carries no marks. Tests also compare its address, so
// it must stay one object for the whole run.
const Template kLevel("Selection Level", [](GameObject&) {});
const Template kRvLevel("Selection VIP", [](GameObject& root) {
  root.AddComponent<FixtureMarks>().special = SpecialLevels::RV;
});
// Built as empty as kLevel, it goes into a VIP list to make Validate report a VIP level without
// the RV mark.
const Template kUnmarkedVip("Selection Unmarked VIP", [](GameObject&) {});
const Template kSquid("Selection Squid", [](GameObject& root) {
  root.AddComponent<FixtureMarks>().mold = MoldType::Squid;
});

// Three small kinds beside the shipped wax-mold one: each walks its own template list with
// its own counter; Gamma's settings set the title and the mold, as a kind may.
struct TestKind {
  LevelType type;
  const char* name;
  const char* counter;
  std::vector<const Template*> levels;
};

// The function-local static keeps one object alive for the whole run, which the callbacks stored
// by Register rely on. The cast number 101 is what messages show when the type has no registered
// kind.
TestKind& Alpha() {
  static TestKind kind{static_cast<LevelType>(101), "AlphaCandle", "AlphaLevels", {}};
  return kind;
}
TestKind& Beta() {
  static TestKind kind{static_cast<LevelType>(102), "BetaCandle", "BetaLevels", {}};
  return kind;
}
TestKind& Gamma() {
  static TestKind kind{static_cast<LevelType>(103), "GammaCandle", "GammaLevels", {}};
  return kind;
}

// The callbacks hold the TestKind by reference, so a test may change its levels after registration
// and the kind sees it. The list name is a local and is therefore captured by value.
void Register(TestKind& test, bool withTitle) {
  LevelKind kind;
  kind.type = test.type;
  kind.name = test.name;
  kind.counterKey = test.counter;
  const std::string list = std::string(test.name) + " levels";
  kind.validate = [&test, list](const GameAssets&, std::vector<std::string>& problems) {
    if (test.levels.empty()) problems.push_back(list + " is empty");
  };
  kind.choose = [&test, list](LevelData& level, GameAssets&) {
    // Leaving here when no index could be picked keeps an empty list from being indexed below, and
    // the record ends up not playable with the list named in its problem.
    if (!level.PickFromCounter(list, test.levels.size())) return false;
    level.levelTemplate = test.levels[static_cast<std::size_t>(level.levelIndex)];
    return true;
  };
  if (withTitle) {
    kind.settings = [](LevelData& level, GameAssets&, SessionHudPort*, ColourOffer&) {
      level.moldType = MoldType::AmongAs;
      level.EndLevelTitle = "LEVEL COMPLETE!";
      return true;
    };
  }
  LevelKinds::Register(std::move(kind));
}

class SelectionTest : public WorldTest {
 protected:
  SelectionTest() {
    // Remote values and the static VIP flag outlive a single test, so both are reset here and
    // again in the destructor.
    VornCore::ResetAll();
    LevelData::isThatAnRvLevel = false;
    assets_ = &GameObject::Create("Assets").AddComponent<GameAssets>();
    assets_->sandManager = &kLevel;
    // Templates and wax data are parallel lists: index i of one belongs to index i of the other.
    // The five templates are the same object, so tests tell entries apart by levelIndex.
    for (int i = 0; i < 5; ++i) {
      assets_->waxMoldLevels.push_back(&kLevel);
      assets_->waxMoldData.push_back(PourWaxLevelData{1, {i}});
    }
    content::RegisterLevelKinds();
    // The kinds are statics, so the lists are filled anew for each test; otherwise the list one
    // test clears would stay empty for the next.
    Alpha().levels = {&kLevel, &kLevel};
    Beta().levels = {&kLevel};
    Gamma().levels = {&kLevel};
    Register(Alpha(), false);
    Register(Beta(), false);
    Register(Gamma(), true);
    // The remote value "levels" selects one of these three orders, and without a usable value the
    // middle one applies. Most tests therefore see wax mold, Alpha, Beta at levels 0, 1, 2.
    assets_->levelsOrders = {
        LevelsOrderABTest{{Beta().type}, {}},
        LevelsOrderABTest{{LevelType::WaxMoldCandle, Alpha().type, Beta().type}, {}},
        LevelsOrderABTest{{Gamma().type}, {}}};
  }
  ~SelectionTest() override {
    // One test has already unregistered Alpha by the time this runs, so the loop also passes a
    // type that is no longer there.
    for (TestKind* kind : {&Alpha(), &Beta(), &Gamma()}) LevelKinds::Unregister(kind->type);
    VornCore::ResetAll();
    LevelData::isThatAnRvLevel = false;
  }

  void Remote(std::map<std::string, std::string> values) {
    VornAnalytics::CompleteRemoteFetch(std::move(values));
  }
  // The level counts from zero while VIP entries hold level numbers from one: Build(2) makes the
  // record for level number 3.
  LevelData Build(int level) { return LevelData(level, *assets_, nullptr); }
  // Each number in before gets a template and wax data at the same position, so the three lists
  // keep equal length. Both containers receive the same set, so the result does not depend on
  // which one is used.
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
  const LevelType expected[] = {LevelType::WaxMoldCandle, Alpha().type, Beta().type,
                                LevelType::WaxMoldCandle, Alpha().type};
  for (int level = 0; level < 5; ++level) {
    EXPECT_EQ(Build(level).levelType, expected[level]) << "level " << level;
  }
}

TEST_F(SelectionTest, TheRemoteOrderValueIsAPositiveRemainderWithTheDefaultForBadValues) {
  struct Case {
    const char* levels;
    LevelType first;
  } cases[] = {
      {"5", Gamma().type},               // 5 mod 3 = 2
      {"3", Beta().type},                // 0
      {"-3", LevelType::WaxMoldCandle},  // negative: the default 1
      {"seven", LevelType::WaxMoldCandle},
      {"", LevelType::WaxMoldCandle},
  };
  for (const Case& c : cases) {
    VornCore::ResetAll();
    Remote({{"levels", c.levels}});
    EXPECT_EQ(Build(0).levelType, c.first) << "levels=" << c.levels;
  }
}

// The save stores the wrapped index plus one, not the raw counter plus one: a stored 7 over five
// levels gives index 2 and is saved as 3. A stored 4 is saved as 5, which wraps to 0 at the next
// read.
TEST_F(SelectionTest, TheTypeCounterWrapsAndAdvancesAfterTheLevel) {
  struct Case {
    int stored;
    int index;
  } cases[] = {{7, 2}, {0, 0}, {4, 4}, {-1, 0}};  // a negative counter is clamped to 0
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
  EXPECT_EQ(vip.levelTemplate, assets_->sandManager);
  EXPECT_EQ(vip.levelIndex, 0);
  // Saving a VIP record moves neither the wax counter nor rvLevelIndex, which is why the next
  // Build(2) offers the same entry again.
  vip.SaveTheData();
  EXPECT_FALSE(PlayerPrefs::HasKey("LevelWaxList"));

  // Left at its start screen (the game closed there): it is offered again.
  EXPECT_FALSE(PlayerPrefs::HasKey("rvLevelIndex"));
  EXPECT_TRUE(Build(2).IsVipLevel());
  // Won or declined: its end stores the entry used up.
  const auto use = vip.VipEntryUse();
  // VipEntryUse only describes the write and does not perform it, so the caller decides when the
  // entry is stored as used.
  ASSERT_TRUE(use.has_value());
  EXPECT_EQ(*use, (PlayerPrefs::IntWrite{"rvLevelIndex", 1}));
  ASSERT_TRUE(PlayerPrefs::SetIntsTogether({*use}));

  const LevelData regular = Build(2);  // "Level" stayed: the regular level 3 follows
  EXPECT_FALSE(regular.VipEntryUse().has_value());
  EXPECT_FALSE(LevelData::isThatAnRvLevel);
  EXPECT_FALSE(regular.IsVipLevel());
  // Entry 6 is now the next one and not yet due at level number 3, so the order decides: position
  // 2 is Beta.
  EXPECT_EQ(regular.levelType, Beta().type);
}

// Building a record moves rvLevelIndex past entries whose level number is already behind, without
// waiting for a save. An entry that is due stays until its use is stored.
TEST_F(SelectionTest, AStaleVipEntryIsSkippedInsteadOfBlockingTheRest) {
  Vip({2, 6});
  const LevelData before = Build(4);  // level number 5: entry 2 has passed
  EXPECT_FALSE(before.IsVipLevel());
  EXPECT_EQ(PlayerPrefs::GetInt("rvLevelIndex"), 1);
  // Level number 6 matches the second entry, which would be out of reach if the index still
  // pointed at 2.
  const LevelData vip = Build(5);
  EXPECT_TRUE(vip.IsVipLevel());
  ASSERT_TRUE(PlayerPrefs::SetIntsTogether({*vip.VipEntryUse()}));
  EXPECT_EQ(PlayerPrefs::GetInt("rvLevelIndex"), 2);
  EXPECT_FALSE(Build(6).IsVipLevel());  // the list is used up
}

TEST_F(SelectionTest, TypeSettingsAndColours) {
  PlayerPrefs::SetInt("GammaLevels", 0);
  Remote({{"levels", "2"}});
  assets_->endLevelTitles = {"lovely"};
  const LevelData runner = Build(0);
  // The title set by the kind's own settings wins over the catalogue's endLevelTitles, which the
  // wax level below takes in upper case.
  EXPECT_EQ(runner.EndLevelTitle, "LEVEL COMPLETE!");
  EXPECT_EQ(runner.moldType, MoldType::AmongAs);

  VornCore::ResetAll();
  // No wax counter is stored, so the record picks index 0, and only that entry needs changing in
  // both lists.
  assets_->waxMoldLevels[0] = &kSquid;
  assets_->waxMoldData[0] = PourWaxLevelData{5, {4, 8, 12}};
  const LevelData wax = Build(0);
  EXPECT_EQ(wax.EndLevelTitle, "LOVELY");
  EXPECT_EQ(wax.moldType, MoldType::Squid);
  // More colours asked for than there are: each candidate once.
  ASSERT_EQ(wax.waxColor.size(), 3u);
  std::vector<int> got;
  for (const LevelColorData& c : wax.waxColor) got.push_back(c.colorData);
  // Sorting makes the check independent of the order in which the colours were picked.
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (std::vector<int>{4, 8, 12}));
}

TEST_F(SelectionTest, TheVariantsAreReadOncePerLevel) {
  const LevelData first = Build(0);
  EXPECT_EQ(first.levelType, LevelType::WaxMoldCandle);
  // Remote values that arrive during the level wait for the next record.
  Remote({{"levels", "2"}});
  // The new value would select the Gamma order, but the catalogue keeps the order read for the
  // current record until another one is built.
  EXPECT_EQ(assets_->LevelsOrder().front(), LevelType::WaxMoldCandle);
  EXPECT_EQ(Build(0).levelType, Gamma().type);
}

TEST_F(SelectionTest, AnEmptyListIsNamedAndTheRecordIsNotPlayable) {
  Beta().levels.clear();
  // Entry 4 is not due at level number 3, so Build(2) below still reaches Beta and its empty list.
  Vip({4}, &kUnmarkedVip);
  const std::vector<std::string> problems = assets_->Validate();
  auto mentions = [&problems](const std::string& what) {
    return std::any_of(problems.begin(), problems.end(),
                       [&what](const std::string& p) { return p.find(what) != std::string::npos; });
  };
  // Beta also appears in the second order, yet the expected message names the first order that
  // uses it.
  EXPECT_TRUE(mentions("BetaCandle levels is empty (used by levelsOrders[0])"));
  EXPECT_TRUE(mentions("rvlevels[0] does not carry the RV mark"));
  const LevelData beta = Build(2);
  EXPECT_FALSE(beta.playable);
  EXPECT_NE(beta.problem.find("BetaCandle levels"), std::string::npos);
  assets_->levelsOrders.clear();
  EXPECT_FALSE(Build(0).playable);
}

// A type in the order without a registered kind is named, and its record cannot be played;
// the other types of the order play on.
TEST_F(SelectionTest, ATypeWithoutAKindIsNamedAndNotPlayed) {
  LevelKinds::Unregister(Alpha().type);
  const std::vector<std::string> problems = assets_->Validate();
  EXPECT_NE(std::find_if(problems.begin(), problems.end(),
                         [](const std::string& p) {
                           return p.find("no level kind is registered for LevelType 101") !=
                                  std::string::npos;
                         }),
            problems.end());
  const LevelData missing = Build(1);
  EXPECT_FALSE(missing.playable);
  EXPECT_NE(missing.problem.find("LevelType 101"), std::string::npos);
  // Saving an unplayable record must not create or move the kind's counter.
  missing.SaveTheData();
  EXPECT_FALSE(PlayerPrefs::HasKey("AlphaLevels"));
  EXPECT_TRUE(Build(2).playable);
  // The VIP host is a kind too: VIP levels of a type nobody plays are not built.
  assets_->vipLevelType = Alpha().type;
  // Build(3) is level number 4, so this entry is due and the record needs the host kind that was
  // unregistered above.
  Vip({4});
  const LevelData vip = Build(3);
  EXPECT_FALSE(vip.playable);
  EXPECT_NE(vip.problem.find("hosts the VIP levels"), std::string::npos);
}

// Each kind walks its own list with its own counter; the others stay where they were.
TEST_F(SelectionTest, EachKindAdvancesOnlyItsOwnCounter) {
  PlayerPrefs::SetInt("AlphaLevels", 5);
  const LevelData alpha = Build(1);
  EXPECT_EQ(alpha.levelType, Alpha().type);
  EXPECT_EQ(alpha.levelIndex, 1);  // 5 mod 2
  alpha.SaveTheData();
  // Index 1 plus one is stored, so 5 becomes 2, which wraps to 0 in the list of two.
  EXPECT_EQ(PlayerPrefs::GetInt("AlphaLevels"), 2);
  EXPECT_FALSE(PlayerPrefs::HasKey("BetaLevels"));
  EXPECT_FALSE(PlayerPrefs::HasKey("LevelWaxList"));
  EXPECT_EQ(LevelTypeName(alpha.levelType), "AlphaCandle");
  EXPECT_EQ(LevelKinds::FindByName("AlphaCandle"), alpha.Kind());
}

// A level template that states its marks is read without being built; one that states only
// part of them, or none, is read from its prototype's player.
TEST_F(SelectionTest, StatedLevelMarksAreReadWithoutBuildingTheLevel) {
  // Being static lets the builder count without capturing anything, and setting it to 0 afterwards
  // keeps the count right if the test runs again in one process.
  static int builds = 0;
  builds = 0;
  const auto builder = [](GameObject& root) {
    ++builds;
    auto& marks = root.AddComponent<FixtureMarks>();
    // These values differ from the stated ones on purpose, so each result shows whether it came
    // from the template's marks or from the built player.
    marks.mold = MoldType::Fries;
    marks.special = SpecialLevels::RV;
  };
  Template stated("Marks Stated", builder);
  MarkLevelTemplate(stated, MoldType::Phone, SpecialLevels::Default);
  const std::optional<LevelMarkValues> read = ReadLevelMarks(&stated);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->moldType, MoldType::Phone);
  EXPECT_EQ(read->specialLevels, SpecialLevels::Default);
  EXPECT_EQ(builds, 0);

  Template partly("Marks Partly", builder);
  // Only the mold is stated here. The expected Fries shows that an incomplete statement is ignored
  // as a whole and not mixed with the player's values.
  partly.Mark(kMoldTypeMark, static_cast<int>(MoldType::Phone));
  Template none("Marks None", builder);
  for (const Template* level : {&partly, &none}) {
    const std::optional<LevelMarkValues> fromPlayer = ReadLevelMarks(level);
    ASSERT_TRUE(fromPlayer.has_value()) << level->name();
    EXPECT_EQ(fromPlayer->moldType, MoldType::Fries) << level->name();
    EXPECT_EQ(fromPlayer->specialLevels, SpecialLevels::RV) << level->name();
  }
  // One build each for the partly marked and the unmarked template, and still none for the fully
  // stated one.
  EXPECT_EQ(builds, 2);
  EXPECT_FALSE(ReadLevelMarks(&kLevel).has_value());  // no player
  EXPECT_FALSE(ReadLevelMarks(nullptr).has_value());
}

}  // namespace
}  // namespace cw::test
