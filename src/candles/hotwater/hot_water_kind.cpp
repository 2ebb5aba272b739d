/*
 * Connects hot-water levels to the general level flow by registering a LevelKind made of
 * callbacks. Author fills the asset lists, Validate checks that each data row has a template,
 * Choose picks a row and its template, and Settings gathers the colours a request may use. Data
 * rows and templates are separate lists joined by the row's type, so several rows could share one
 * template.
 */
#include "candles/hotwater/hot_water_kind.h"

#include <string>
#include <vector>

#include "candles/hotwater/hot_water_auto_player.h"
#include "candles/hotwater/hot_water_levels.h"
#include "candles/hotwater/player.h"
#include "levelflow/game_assets.h"
#include "levelflow/level_data.h"
#include "levelflow/level_kind.h"
#include "levelflow/session_hud.h"
#include "waxmold/pour_wax_level_player.h"

namespace cw {
namespace {

void Author(GameAssets& assets) {
  assets.HotWaterLevels = content::HotWaterLevels();
  assets.HotWaterLevelsData = content::HotWaterLevelsData();
}

// Collects every problem instead of stopping at the first, so one run reports all rows with a bad
// type.
void Validate(const GameAssets& assets, std::vector<std::string>& problems) {
  if (assets.HotWaterLevelsData.empty()) problems.push_back("HotWaterLevelsData is empty");
  for (const HotWaterCandleData& d : assets.HotWaterLevelsData) {
    if (d.type < 0 || static_cast<std::size_t>(d.type) >= assets.HotWaterLevels.size()) {
      problems.push_back("HotWaterLevels has no template for type " + std::to_string(d.type));
    }
  }
}

// The template is chosen by the data's candle type, not by the index.
bool Choose(LevelData& level, GameAssets& assets) {
  // The size passed is that of the data list, since levelIndex is used below to index the data and
  // not the templates.
  if (!level.PickFromCounter("HotWaterLevelsData", assets.HotWaterLevelsData.size())) return false;
  level.hotwaterCandleLevelData =
      assets.HotWaterLevelsData[static_cast<std::size_t>(level.levelIndex)];
  const int t = level.hotwaterCandleLevelData.type;
  // The negative test comes first: cast to size_t, -1 would become a huge number and the message
  // would still be right, but the sign check keeps the rule plain.
  if (t < 0 || static_cast<std::size_t>(t) >= assets.HotWaterLevels.size()) {
    return level.Fail("HotWaterLevels has no template for type " + std::to_string(t));
  }
  level.levelTemplate = assets.HotWaterLevels[static_cast<std::size_t>(t)];
  return true;
}

// The request is drawn from the second colour bar (the candle tints).
bool Settings(LevelData& level, GameAssets&, SessionHudPort* hud, ColourOffer& offer) {
  offer.bar = hud != nullptr ? hud->secondColorBar() : nullptr;
  // Without a HUD or a second colour bar the candidate list is empty, and the level is still
  // accepted.
  offer.candidates = offer.bar != nullptr ? offer.bar->optionColors() : std::vector<int>{};
  level.TakeMarksOf(level.levelTemplate, true);
  return true;
}

}  // namespace

void RegisterHotWaterKind() {
  LevelKind kind;
  kind.type = LevelType::HotWaterCandle;
  kind.name = "HotWaterCandle";
  kind.counterKey = "LevelHotWaterList";
  kind.author = Author;
  kind.validate = Validate;
  kind.choose = Choose;
  kind.settings = Settings;
  kind.start.mode = LevelStart::Mode::MainScene;
  kind.endScreen = EndScreenFamily::Diy;
  kind.storePreview = [](const LevelData& level) {
    CandlePreview preview;
    preview.set = CandlePreviewSet::HotWater;
    preview.index = level.hotwaterCandleLevelData.type;
    return preview;
  };
  kind.startButtonLabel = "TWIST IT!";
  kind.choiceTiming = ChoiceTiming::HotCandle;
  kind.photoShape = [](const LevelData& level) {
    return std::string(
        HotWaterLevelTypeName(static_cast<HotWaterLevelType>(level.hotwaterCandleLevelData.type)));
  };
  kind.automaticPlayer = [] {
    // Pairs the automatic player with this level type's own Player class.
    return std::make_unique<PourWaxLevelPlayer<HotWaterAutoPlayer, hotwater::Player>>();
  };
  LevelKinds::Register(std::move(kind));
}

}  // namespace cw
