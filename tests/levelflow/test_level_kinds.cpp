// The kind registry: what a kind's definition reaches in the shared game without any shared
// code knowing it (the fixture kind is registered from the tests alone).

#include <gtest/gtest.h>

#include <algorithm>

#include "content/level_kinds.h"
#include "content/levels/level_catalogue.h"
#include "content/sounds/sound_table.h"
#include "levelflow/fixture_level.h"
#include "levelflow/game_assets.h"
#include "levelflow/level_kind.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/scene.h"
#include "support/world_fixture.h"

namespace cw::test {
namespace {

constexpr LevelType kExtraType = static_cast<LevelType>(120);

class LevelKindsTest : public WorldTest {
 protected:
  LevelKindsTest() { content::RegisterLevelKinds(); }
  ~LevelKindsTest() override {
    LevelKinds::Unregister(kExtraType);
    RemoveFixture();
  }
  static LevelKind Extra() {
    LevelKind kind;
    kind.type = kExtraType;
    kind.name = "ExtraCandle";
    kind.counterKey = "ExtraLevels";
    kind.choose = [](LevelData&, GameAssets&) { return true; };
    return kind;
  }
};

TEST_F(LevelKindsTest, AKindIsFoundByTypeAndNameReplacedAndRemoved) {
  LevelKinds::Register(Extra());
  ASSERT_NE(LevelKinds::Find(kExtraType), nullptr);
  EXPECT_EQ(LevelKinds::FindByName("ExtraCandle"), LevelKinds::Find(kExtraType));
  EXPECT_EQ(LevelTypeName(kExtraType), "ExtraCandle");

  LevelKind again = Extra();
  again.startButtonLabel = "Go!";
  LevelKinds::Register(std::move(again));
  EXPECT_EQ(LevelKinds::Find(kExtraType)->startButtonLabel, "Go!") << "the same type replaces";
  const std::vector<const LevelKind*> all = LevelKinds::All();
  EXPECT_EQ(std::count_if(all.begin(), all.end(),
                          [](const LevelKind* k) { return k->type == kExtraType; }),
            1);

  LevelKinds::Unregister(kExtraType);
  EXPECT_EQ(LevelKinds::Find(kExtraType), nullptr);
  EXPECT_EQ(LevelTypeName(kExtraType), "LevelType 120");
}

TEST_F(LevelKindsTest, AKindWithoutANameOrAPickIsRefused) {
  LevelKind nameless = Extra();
  nameless.name.clear();
  LevelKinds::Register(std::move(nameless));
  EXPECT_EQ(LevelKinds::Find(kExtraType), nullptr);
  LevelKind blind = Extra();
  blind.choose = nullptr;
  LevelKinds::Register(std::move(blind));
  EXPECT_EQ(LevelKinds::Find(kExtraType), nullptr);
  EXPECT_TRUE(Logged(LogLevel::Error, "needs a name and a choose hook"));
}

// The shipped catalogue is what the registered kinds author: each kind in the shipped order
// joins both order variants by type value; a kind kept out of it (the fixture) does not.
TEST_F(LevelKindsTest, TheShippedOrderOpensWithWaxMoldThenPlaysEveryKindInTurn) {
  RegisterFixtureKind();
  LevelKind extra = Extra();
  int authored = 0;
  extra.author = [&authored](GameAssets&) { ++authored; };
  LevelKinds::Register(std::move(extra));
  GameAssets& assets = GameObject::Create("Assets").AddComponent<GameAssets>();
  content::AuthorCatalogue(assets);
  EXPECT_EQ(authored, 1);
  ASSERT_EQ(assets.levelsOrders.size(), 2u);
  std::vector<LevelType> shipped;
  for (const LevelKind* kind : LevelKinds::All()) {
    if (kind->inShippedOrder) shipped.push_back(kind->type);
  }
  EXPECT_EQ(shipped.front(), LevelType::WaxMoldCandle);
  EXPECT_EQ(shipped.back(), kExtraType);
  EXPECT_EQ(std::find(shipped.begin(), shipped.end(), kFixtureType), shipped.end());
  // Three wax-mold levels, then twice every other kind once and a wax-mold level; the second
  // variant plays the other kinds in reverse.
  const std::vector<LevelType> others(shipped.begin() + 1, shipped.end());
  for (std::size_t v = 0; v < assets.levelsOrders.size(); ++v) {
    std::vector<LevelType> round = others;
    if (v == 1) std::reverse(round.begin(), round.end());
    std::vector<LevelType> expected(3, LevelType::WaxMoldCandle);
    for (int r = 0; r < 2; ++r) {
      expected.insert(expected.end(), round.begin(), round.end());
      expected.push_back(LevelType::WaxMoldCandle);
    }
    EXPECT_EQ(assets.levelsOrders[v].levelsOrder, expected) << "variant " << v;
  }
  EXPECT_FALSE(assets.waxMoldLevels.empty()) << "the wax-mold kind authored its levels";
}

// A kind's own clip takes the place of the game's clip for that sound.
TEST_F(LevelKindsTest, AKindsOwnClipReplacesTheGamesClipForThatSound) {
  using Sound = qel::audio::Manager::Sound;
  const std::vector<qel::audio::Manager::SoundAudioClip> before = DefaultSoundTable();
  LevelKind extra = Extra();
  auto clip = AudioClip::Create("Extra Pop", 1, std::vector<float>(441, 0.0f));
  extra.sounds = [clip] {
    return std::vector<qel::audio::Manager::SoundAudioClip>{{Sound::Popit, clip, 0.3f}};
  };
  LevelKinds::Register(std::move(extra));
  const std::vector<qel::audio::Manager::SoundAudioClip> table = DefaultSoundTable();
  ASSERT_EQ(table.size(), before.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (table[i].sound == Sound::Popit) {
      EXPECT_EQ(table[i].clip, clip);
      EXPECT_FLOAT_EQ(table[i].volume, 0.3f);
    } else {
      EXPECT_EQ(table[i].clip, before[i].clip) << "other sounds keep the game's clip";
    }
  }
}

}  // namespace
}  // namespace cw::test
