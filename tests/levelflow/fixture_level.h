#pragma once
// A level kind for tests, registered from here alone: a big candle button that
// wins the level when tapped, a candle on a plate with its view and end-of-level
// photo view, and the catalogue and automatic player that go with it. Nothing in
// src/ knows it.

#include <vector>

#include "levelflow/level_marks.h"
#include "levelflow/level_player.h"
#include "levelflow/level_types.h"
#include "platform/core/object.h"

namespace cw {
class GameAssets;
}

namespace cw::test {

// The marks an authored fixture level carries.
class FixtureMarks : public Component, public ILevelMarks {
  CW_COMPONENT(FixtureMarks)

 public:
  MoldType mold = MoldType::Dumbbell;
  SpecialLevels special = SpecialLevels::Default;
  MoldType levelMoldType() const override { return mold; }
  SpecialLevels levelSpecialLevels() const override { return special; }
};

// The level object: tapping its candle reports the win, once per tap.
class FixtureLevel : public Component {
  CW_COMPONENT(FixtureLevel)

 public:
  int wins = 0;
  void OnTapped();
};

// The fixture kind's type value (outside the shipped ones), name and counter.
inline constexpr LevelType kFixtureType = static_cast<LevelType>(100);
inline constexpr const char* kFixtureName = "FixtureCandle";
inline constexpr const char* kFixtureCounter = "FixtureLevels";

struct FixtureCatalogue {
  int regularLevels = 3;
  std::vector<int> vipBefore;  // 1-based level numbers before which a VIP level plays
  bool vipMarked = true;       // the VIP templates carry the RV mark
  // Levels start in their own scene, kFixtureScene, instead of the main scene.
  bool ownScene = false;
};

// The fixture's own scene: it instantiates the running level's template itself.
inline constexpr const char* kFixtureScene = "FixtureScene";

// Registers the fixture kind (its catalogue hosts the VIP levels too) and makes
// its catalogue the main scene's.
void RegisterFixtureKind(bool ownScene = false);
void InstallFixture(FixtureCatalogue catalogue = {});
void RemoveFixture();
// Authors `assets` as InstallFixture would.
void AuthorFixture(GameAssets& assets, const FixtureCatalogue& catalogue);

// The automatic player of the fixture: taps the candle.
class FixturePlayer : public LevelPlayer {
 public:
  std::optional<PointerAction> Next(const PlayView& view) override;
};

}  // namespace cw::test
