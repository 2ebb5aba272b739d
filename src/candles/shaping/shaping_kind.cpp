/*
 * Describes the candle-shaping level type to the level cycle as values and callbacks, then
 * registers the scene that the type starts, so one call sets up both.
 */
#include "candles/shaping/shaping_kind.h"

#include "candles/shaping/shaping_level_player.h"
#include "candles/shaping/shaping_scene.h"
#include "levelflow/level_data.h"
#include "levelflow/level_kind.h"

namespace cw {

void RegisterCandleShapingKind() {
  LevelKind kind;
  kind.type = LevelType::CandleShaping;
  kind.name = "CandleShaping";
  kind.counterKey = "CandleShaping";
  // The game walks its own levels ("CandleShaping_Level", advanced by the end state).
  kind.advancesCounter = false;
  // Choosing never refuses: the stored counter becomes the level index, and the template is
  // cleared because the level plays in a scene of its own.
  kind.choose = [](LevelData& level, GameAssets&) {
    level.levelIndex = level.StoredCounter();
    level.levelTemplate = nullptr;
    return true;
  };
  kind.start = {LevelStart::Mode::OwnScene, std::string(kCandleShapingScene), Color::black(), 0.4f};
  kind.endScreen = EndScreenFamily::CandleShape;
  kind.storePreview = [](const LevelData&) {
    CandlePreview preview;
    preview.set = CandlePreviewSet::Shaping;
    return preview;
  };
  kind.startButtonLabel = "Let's Shape!";
  kind.automaticPlayer = [] { return MakeShapingLevelPlayer(); };
  // The description is moved away here, so it has to be complete by now.
  LevelKinds::Register(std::move(kind));
  RegisterCandleShapingScene();
}

}  // namespace cw
