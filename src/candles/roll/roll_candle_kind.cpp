/*
 * Fills in one LevelKind record and registers it, together with the scene that its start setting
 * names. The callbacks work on the shared RollLevels list: author fills it, validate reports it
 * when empty, and choose takes the level's course from it.
 */
#include "candles/roll/roll_candle_kind.h"

#include <memory>
#include <string>
#include <vector>

#include "candles/roll/roll_auto_pilot.h"
#include "candles/roll/roll_candle_scene.h"
#include "candles/roll/roll_courses.h"
#include "levelflow/game_assets.h"
#include "levelflow/level_data.h"
#include "levelflow/level_kind.h"

namespace cw {
namespace {

// Adapts the pilot to the level player interface; it needs just the screen size from the view,
// since the pilot finds the level control by itself.
class RollLevelPlayer final : public LevelPlayer {
 public:
  std::optional<PointerAction> Next(const PlayView& view) override {
    return pilot_.Next(view.screenSize);
  }

 private:
  RollAutoPilot pilot_;
};

}  // namespace

void RegisterRollCandleKind() {
  LevelKind kind;
  kind.type = LevelType::RollCandle;
  kind.name = "RollCandle";
  kind.counterKey = "LevelRollLevels";
  kind.author = [](GameAssets& assets) { assets.RollLevels = RollCourses(); };
  kind.validate = [](const GameAssets& assets, std::vector<std::string>& problems) {
    if (assets.RollLevels.empty()) problems.push_back("RollLevels is empty");
  };
  kind.choose = [](LevelData& level, GameAssets& assets) {
    // A failed pick returns before levelIndex is used, so the index below is read after a
    // successful pick from a list of this size.
    if (!level.PickFromCounter("RollLevels", assets.RollLevels.size())) return false;
    level.levelTemplate = assets.RollLevels[static_cast<std::size_t>(level.levelIndex)];
    return true;
  };
  kind.settings = [](LevelData& level, GameAssets&, SessionHudPort*, ColourOffer&) {
    level.moldType = MoldType::AmongAs;
    return true;
  };
  kind.start = {LevelStart::Mode::OwnScene, kRollCandleScene, Color::black(), 0.4f};
  kind.endScreen = EndScreenFamily::Runner;
  kind.storePreview = [](const LevelData&) {
    return CandlePreview{CandlePreviewSet::Roll, 0, true, {}};
  };
  kind.startButtonLabel = "LET'S ROLL!";
  // Each call makes a new player, so no pilot state carries over from one to the next.
  kind.automaticPlayer = [] { return std::make_unique<RollLevelPlayer>(); };
  LevelKinds::Register(std::move(kind));
  RegisterRollCandleScene();
}

}  // namespace cw
