/*
 * Describes the pop-it kind of level to the level system as a record of functions and settings.
 * Author fills the colour table, Validate checks it, Choose picks an entry by counter and Settings
 * passes its colours on. The table holds no shapes: the shape is picked in the scene, so
 * PhotoShape reads it from the live player.
 */
#include "candles/popit/popit_kind.h"

#include <string>
#include <vector>

#include "candles/popit/pop_it_player.h"
#include "candles/popit/popit_auto_player.h"
#include "candles/popit/popit_game_script.h"
#include "candles/popit/popit_levels.h"
#include "hud/color_type.h"
#include "levelflow/game_assets.h"
#include "levelflow/level_data.h"
#include "levelflow/level_kind.h"
#include "waxmold/pour_wax_level_player.h"

namespace cw {
namespace {

// The colours the pop-it levels ask for: bright single colours first, two-colour toys later;
// one level per shape, so the automatic player's choice walks through all nine.
void Author(GameAssets& assets) {
  using C = ColorType;
  // The list holds the colours on offer and is longer than numberOfColors: the third entry asks
  // for two out of pink, blue and yellow.
  struct Entry {
    int numberOfColors;
    std::vector<C> colors;
  };
  static const std::vector<Entry> levels = {
      {1, {C::Pink, C::Yellow, C::Blue}},
      {1, {C::Green, C::Purple}},
      {2, {C::Pink, C::Blue, C::Yellow}},
      {1, {C::Orange, C::Red}},
      {2, {C::GreenBlue, C::Purple, C::Pink}},
      {2, {C::Yellow, C::Green, C::Blue}},
      {1, {C::Purple, C::Pink}},
      {2, {C::Red, C::White, C::Blue}},
      {2, {C::Orange, C::Yellow, C::Pink}},
  };
  assets.PopitLevels = &content::PopitManager();
  // Clearing first keeps a repeated call from adding the same levels twice.
  assets.popitLevelDatas.clear();
  for (const Entry& e : levels) {
    PourWaxLevelData data;
    data.numberOfColors = e.numberOfColors;
    for (C c : e.colors) data.colors.push_back(static_cast<int>(c));
    assets.popitLevelDatas.push_back(data);
  }
}

void Validate(const GameAssets& assets, std::vector<std::string>& problems) {
  if (assets.popitLevelDatas.empty()) problems.push_back("popitLevelDatas is empty");
  if (assets.PopitLevels == nullptr) problems.push_back("PopitLevels is not set");
}

bool Choose(LevelData& level, GameAssets& assets) {
  // When the counter yields no level, the template is left as it was and the caller gets false.
  if (!level.PickFromCounter("popitLevelDatas", assets.popitLevelDatas.size())) return false;
  level.levelTemplate = assets.PopitLevels;
  return true;
}

bool Settings(LevelData& level, GameAssets& assets, SessionHudPort*, ColourOffer& offer) {
  // Needs at least one entry in the table; Validate reports an empty one.
  const PourWaxLevelData& colours =
      assets.popitLevelDatas[LevelData::Wrap(level.levelIndex, assets.popitLevelDatas.size())];
  level.numberOfColors = colours.numberOfColors;
  offer.candidates = colours.colors;
  return true;
}

// The shape the player chose (the level is in the scene when its photo is taken).
std::string PhotoShape(const LevelData&) {
  const PopItPlayer* player = FindObjectOfType<PopItPlayer>();
  // Without a player in the scene the shape is an empty string.
  return player != nullptr ? std::string(ToString(player->type)) : std::string();
}

}  // namespace

void RegisterPopitKind() {
  LevelKind kind;
  kind.type = LevelType::Popit;
  kind.name = "Popit";
  kind.counterKey = "LevelPopitLevels";
  kind.author = Author;
  kind.validate = Validate;
  kind.choose = Choose;
  kind.settings = Settings;
  kind.start.mode = LevelStart::Mode::MainScene;
  kind.endScreen = EndScreenFamily::Diy;
  // The level is ignored: its shape is not known until the player picks one, so all pop-it levels
  // share one preview.
  kind.storePreview = [](const LevelData&) {
    CandlePreview preview;
    preview.set = CandlePreviewSet::Popit;
    return preview;
  };
  kind.startButtonLabel = "Let's Play!";
  kind.choiceTiming = ChoiceTiming::Wax;
  kind.photoShape = PhotoShape;
  // Each call makes a new automatic player and hands its ownership to the caller.
  kind.automaticPlayer = [] {
    return std::make_unique<PourWaxLevelPlayer<PopitAutoPlayer, PopitGameScript>>();
  };
  LevelKinds::Register(std::move(kind));
}

}  // namespace cw
