#pragma once
// A level kind: everything the shared game needs to know of one level type, given once by the
// type's own folder (src/candles/<kind>/) through one Register...Kind() call. The level flow,
// the HUD, the end screens, the store and the automatic player ask the kind; none of them
// knows a type by name or number.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "hud/hud_level.h"
#include "levelflow/level_player.h"
#include "levelflow/level_types.h"
#include "meta/endscreens/end_screen_family.h"
#include "meta/store/candle_preview.h"
#include "platform/base/mathf.h"
#include "services/audio/audio_manager.h"

namespace cw {

class ColorChoiceBar;
class GameAssets;
class LevelData;
class SessionHudPort;

// How a level of the kind is started.
struct LevelStart {
  enum class Mode {
    // The session controller instantiates LevelData::levelTemplate in the main scene.
    MainScene,
    // The session controller fades to the kind's own scene (registered by the kind under
    // `scene`); that scene's builder reads the level record (LevelServices::Record()) and
    // instantiates its template itself. The controller, the UI and the catalogue survive.
    OwnScene,
  };
  Mode mode = Mode::MainScene;
  std::string scene;
  Color fadeColor = Color::black();
  float fadeSeconds = 0.4f;
};

// The colours a new level may ask for and the colour bar whose options follow the pick.
struct ColourOffer {
  std::vector<int> candidates;  // colour-catalogue values
  ColorChoiceBar* bar = nullptr;
};

struct LevelKind {
  LevelType type = LevelType::WaxMoldCandle;
  // The name as stored and sent ("WaxMoldCandle"): placement names, photo labels, analytics.
  std::string name;
  // The stored counter that walks the kind's authored levels ("LevelWaxList"); it is
  // advanced after a win or a skip unless `advancesCounter` is false.
  std::string counterKey;
  bool advancesCounter = true;

  // The shipped catalogue: the kind adds its authored lists to GameAssets and, when
  // `inShippedOrder`, its type to the level orders.
  std::function<void(GameAssets&)> author;
  bool inShippedOrder = true;
  // Problems of the authored data that would break a pick, one line each (optional).
  std::function<void(const GameAssets&, std::vector<std::string>& problems)> validate;

  // Picks levelIndex, levelTemplate and the kind's own data of the record. Returns false
  // after LevelData::Fail when the catalogue cannot give the level. Required.
  std::function<bool(LevelData&, GameAssets&)> choose;
  // The VIP level at record.levelIndex (the VIP list position): for the kind that hosts VIP
  // levels (GameAssets::vipLevelType).
  std::function<bool(LevelData&, GameAssets&)> chooseVip;
  // The kind's settings once the level is chosen: mold, colour candidates, the bars the
  // record reorders (`hud` may be null). Returns false after LevelData::Fail.
  std::function<bool(LevelData&, GameAssets&, SessionHudPort*, ColourOffer&)> settings;

  LevelStart start;
  EndScreenFamily endScreen = EndScreenFamily::Diy;
  // What the store's bubble shows for the next level; the colours are filled in by the
  // session controller.
  std::function<CandlePreview(const LevelData&)> storePreview;
  // The start-screen button's text (the HUD shows it in capitals).
  std::string startButtonLabel = "Let's Play!";
  ChoiceTiming choiceTiming = ChoiceTiming::Wax;
  // The shape part of the photo label ("WaxMoldCandle_Squid"); empty for none.
  std::function<std::string(const LevelData&)> photoShape;
  // False for a kind whose win is not photographed for the wall (the runner's lit table).
  bool takesPhoto = true;
  // The kind's own clips for sounds of the table (the audio manager's Sound values): each
  // replaces the game's clip of that sound. Optional; read when the sound table is built.
  std::function<std::vector<qel::audio::Manager::SoundAudioClip>()> sounds;
  // The automatic player's hands for this kind.
  LevelPlayerFactory automaticPlayer;
};

class LevelKinds {
 public:
  // Adds the kind, or replaces the kind of the same type.
  static void Register(LevelKind kind);
  static void Unregister(LevelType type);
  // nullptr when no kind of that type is registered.
  static const LevelKind* Find(LevelType type);
  static const LevelKind* FindByName(std::string_view name);
  // Every registered kind, by type value.
  static std::vector<const LevelKind*> All();
};

}  // namespace cw
