/*
 * Describes the runner level type to the level flow as a LevelKind filled with callbacks, and
 * registers it together with its scene. The author callback fills two lists in GameAssets that
 * belong together by index: the course templates and their colours. The choose callback puts one
 * entry of each into LevelData, where RunnerCandleMain later reads them through
 * LevelServices::Record.
 */
#include "candles/runner/runner_candle_kind.h"

#include <memory>
#include <string>
#include <vector>

#include "candles/runner/runner_auto_pilot.h"
#include "candles/runner/runner_candle_scene.h"
#include "candles/runner/runner_courses.h"
#include "levelflow/game_assets.h"
#include "levelflow/level_data.h"
#include "levelflow/level_kind.h"

namespace cw {
namespace {

class RunnerLevelPlayer final : public LevelPlayer {
 public:
  // Only the screen size is handed on; the pilot keeps its finger state between calls.
  std::optional<PointerAction> Next(const PlayView& view) override {
    return pilot_.Next(view.screenSize);
  }

 private:
  RunnerAutoPilot pilot_;
};

}  // namespace

void RegisterRunnerCandleKind() {
  LevelKind kind;
  kind.type = LevelType::CandleRunner;
  kind.name = "CandleRunner";
  kind.counterKey = "CandleRunnerLevels";
  kind.author = [](GameAssets& assets) {
    assets.RunnerCandleLevels = RunnerCourses();
    // The candle colours of each course (pastel indices), start to finish.
    assets.RunnerCandleLevelsData = {RunnerCandleData{{0, 3, 5}}, RunnerCandleData{{4, 2, 0}},
                                     RunnerCandleData{{5, 1, 7}}, RunnerCandleData{{6, 3, 2}}};
  };
  kind.validate = [](const GameAssets& assets, std::vector<std::string>& problems) {
    if (assets.RunnerCandleLevels.empty()) problems.push_back("RunnerCandleLevels is empty");
    // Only a shorter colour list is a problem; extra entries pass, since choose indexes by course.
    if (assets.RunnerCandleLevelsData.size() < assets.RunnerCandleLevels.size()) {
      problems.push_back("RunnerCandleLevelsData is shorter than RunnerCandleLevels");
    }
  };
  kind.choose = [](LevelData& level, GameAssets& assets) {
    if (!level.PickFromCounter("RunnerCandleLevels", assets.RunnerCandleLevels.size()))
      return false;
    const auto i = static_cast<std::size_t>(level.levelIndex);
    level.levelTemplate = assets.RunnerCandleLevels[i];
    // A course without colours leaves the record as it was; RunnerCandleMain falls back to
    // defaultCandleColors when the colour list is empty.
    if (i < assets.RunnerCandleLevelsData.size()) {
      level.runnerCandleLevelsData = assets.RunnerCandleLevelsData[i];
    }
    return true;
  };
  kind.settings = [](LevelData& level, GameAssets&, SessionHudPort*, ColourOffer&) {
    level.moldType = MoldType::AmongAs;
    level.EndLevelTitle = "LEVEL COMPLETE!";
    return true;
  };
  kind.start = {LevelStart::Mode::OwnScene, kRunnerCandleScene, Color::black(), 0.4f};
  kind.endScreen = EndScreenFamily::Runner;
  kind.storePreview = [](const LevelData&) {
    return CandlePreview{CandlePreviewSet::Runner, 0, true, {}};
  };
  kind.startButtonLabel = "lIGHT IT!";
  kind.takesPhoto = false;  // a runner level shows a lit table, not one candle
  // Each call makes a new player, so finger position and cooldown start afresh.
  kind.automaticPlayer = [] { return std::make_unique<RunnerLevelPlayer>(); };
  LevelKinds::Register(std::move(kind));
  // kind.start refers to this scene by name, so both are registered together.
  RegisterRunnerCandleScene();
}

}  // namespace cw
