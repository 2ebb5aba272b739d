#pragma once
// A level type for tests: a big candle button that wins the level when tapped, a
// candle on a plate with its view and end-of-level photo view, and the catalogue
// and automatic player that go with it.

#include <vector>

#include "app/autoplay/level_players.h"
#include "levelflow/level_marks.h"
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

struct FixtureCatalogue {
  int regularLevels = 3;
  std::vector<int> vipBefore;  // 1-based level numbers before which a VIP level plays
  bool vipMarked = true;       // the VIP templates carry the RV mark
};

// Installs the fixture catalogue (wax-mold order over fixture levels) and the
// fixture's automatic player.
void InstallFixture(FixtureCatalogue catalogue = {});
void RemoveFixture();
// Authors `assets` as InstallFixture would.
void AuthorFixture(GameAssets& assets, const FixtureCatalogue& catalogue);

// The automatic player of the fixture: taps the candle.
class FixturePlayer : public app::LevelPlayer {
 public:
  std::optional<app::PointerAction> Next(const app::PlayView& view) override;
};

}  // namespace cw::test
