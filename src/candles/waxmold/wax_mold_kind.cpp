/*
 * Plugs the wax-mold levels into the level flow by filling one LevelKind with callbacks and
 * registering it. A pick sets the sand manager as the level template; the settings step then reads
 * the authored level and its colours at levelIndex and fills the LevelData, the colour offer and
 * the mold bar from them. Both steps work on the lists in GameAssets that the author callback
 * fills, so authoring has to come first.
 */
#include "candles/waxmold/wax_mold_kind.h"

#include <string>

#include "candles/waxmold/wax_level_player.h"
#include "candles/waxmold/wax_mold_catalogue.h"
#include "candles/waxmold/wax_mold_scene.h"
#include "levelflow/game_assets.h"
#include "levelflow/level_data.h"
#include "levelflow/level_kind.h"
#include "levelflow/session_hud.h"

namespace cw {
namespace {

void Validate(const GameAssets& assets, std::vector<std::string>& problems) {
  // The checks do not stop at the first gap, so one run can report all three.
  if (assets.waxMoldLevels.empty()) problems.push_back("waxMoldLevels is empty");
  if (assets.waxMoldData.empty()) problems.push_back("waxMoldData is empty");
  if (assets.sandManager == nullptr) problems.push_back("sandManager is not set");
}

// Every wax-mold level, VIP levels included, is the sand manager; the authored level it plays
// is the entry of the (VIP or regular) list at levelIndex.
bool Choose(LevelData& level, GameAssets& assets) {
  // A failed pick returns before levelTemplate is touched.
  if (!level.PickFromCounter("waxMoldLevels", assets.WaxMoldLevels().size())) return false;
  level.levelTemplate = assets.sandManager;
  return true;
}

// Picks no index itself; Settings later rejects a levelIndex that lies outside the list.
bool ChooseVip(LevelData& level, GameAssets& assets) {
  level.levelTemplate = assets.sandManager;
  return true;
}

// The mold and VIP mark of the authored level, its colour settings, and its mold first on the
// mold bar.
bool Settings(LevelData& level, GameAssets& assets, SessionHudPort* hud, ColourOffer& offer) {
  const auto& levels = assets.WaxMoldLevels();
  const auto& data = assets.WaxMoldData();
  const bool vip = LevelData::isThatAnRvLevel;
  // Guards the unchecked subscript below: with sixteen levels, 0 to 15 pass and 16 fails.
  if (level.levelIndex < 0 || static_cast<std::size_t>(level.levelIndex) >= levels.size()) {
    return level.Fail(std::string(vip ? "rvlevels" : "waxMoldLevels") + " has no level " +
                      std::to_string(level.levelIndex));
  }
  // Has to run before the mold bar call below, which reads level.moldType.
  level.TakeMarksOf(levels[static_cast<std::size_t>(level.levelIndex)], true);
  if (data.empty())
    return level.Fail(std::string(vip ? "rvWaxMoldData" : "waxMoldData") + " is empty");
  // Wrapped on the size of the data list, not the level list, so the two may differ in length. An
  // empty list has to be turned away first, as it has no entry to wrap onto.
  const PourWaxLevelData& colours = data[LevelData::Wrap(level.levelIndex, data.size())];
  level.numberOfColors = colours.numberOfColors;
  offer.candidates = colours.colors;
  // Without a HUD the settings still succeed and only the bar order is left alone.
  if (hud != nullptr) hud->MoveMoldToFront(level.moldType);
  return true;
}

// The enum value itself is the index into the Mold previews, so reordering MoldType changes which
// preview a level shows.
CandlePreview Preview(const LevelData& level) {
  CandlePreview preview;
  preview.set = CandlePreviewSet::Mold;
  preview.index = static_cast<int>(level.moldType);
  return preview;
}

}  // namespace

void RegisterWaxMoldKind() {
  LevelKind kind;
  kind.type = LevelType::WaxMoldCandle;
  kind.name = "WaxMoldCandle";
  kind.counterKey = "LevelWaxList";
  kind.author = [](GameAssets& assets) { content::AuthorWaxMoldLevels(assets); };
  kind.validate = Validate;
  kind.choose = Choose;
  kind.chooseVip = ChooseVip;
  kind.settings = Settings;
  kind.start.mode = LevelStart::Mode::MainScene;
  kind.endScreen = EndScreenFamily::Diy;
  kind.storePreview = Preview;
  kind.startButtonLabel = "Let's Play!";
  kind.choiceTiming = ChoiceTiming::Wax;
  kind.photoShape = [](const LevelData& level) { return std::string(ToString(level.moldType)); };
  kind.automaticPlayer = [] { return MakeWaxLevelPlayer(); };
  // The kind is moved away here, so every field has to be set above this call.
  LevelKinds::Register(std::move(kind));
  content::RegisterWaxMoldScene();
}

}  // namespace cw
