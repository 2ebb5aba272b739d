#pragma once
// The record of one level: its type, the authored level, the VIP insertion and
// the colours offered. Built once per level by the session controller; what is
// particular to a type is asked of its kind (levelflow/level_kind.h).

#include <optional>
#include <string>
#include <vector>

#include "levelflow/level_records.h"
#include "platform/io/settings.h"

namespace cw {

class ColorChoiceBar;
class GameAssets;
class SessionHudPort;
class Template;
struct LevelKind;

class LevelData {
 public:
  // True while the current level was built from the VIP list.
  static inline bool isThatAnRvLevel = false;

  const Template* levelTemplate = nullptr;
  LevelType levelType = LevelType::WaxMoldCandle;
  MoldType moldType = MoldType::Dumbbell;
  SpecialLevels specialLevels = SpecialLevels::Default;
  std::vector<LevelColorData> waxColor;
  std::string EndLevelTitle = "CANDLE DONE!";
  HotWaterCandleData hotwaterCandleLevelData;
  RunnerCandleData runnerCandleLevelsData;
  int levelIndex = -1;
  int numberOfColors = 1;
  int rvLevelIndex = 0;
  // False when the catalogue could not give this level (empty order or list).
  bool playable = true;
  std::string problem;

  LevelData() = default;
  // Builds the record for `currentLevel` (0-based). `hud` may be null.
  LevelData(int currentLevel, GameAssets& assets, SessionHudPort* hud);

  // The one test of "is this a VIP level": the level object's RV mark.
  bool IsVipLevel() const noexcept { return specialLevels == SpecialLevels::RV; }
  // The kind of the record's type, or nullptr when none is registered.
  const LevelKind* Kind() const;

  void ChooseLevelFromTheType(GameAssets& assets);
  // Advances the type's counter after a win or a skip (never for a VIP level).
  void SaveTheData() const;
  // The write SaveTheData makes; nullopt when it makes none.
  std::optional<PlayerPrefs::IntWrite> CounterAdvance() const;
  // The write that uses up this record's VIP entry ("rvLevelIndex" past it),
  // stored with the end of that VIP level (won or declined), so a VIP level
  // left at its start screen is offered again. nullopt for other levels.
  std::optional<PlayerPrefs::IntWrite> VipEntryUse() const;

  // For the kinds' hooks:
  // levelIndex = the kind's stored counter mod `count`; false (after Fail) for an empty list.
  bool PickFromCounter(const std::string& listName, std::size_t count);
  // The stored value of the kind's counter (0 when absent or for a kind without one).
  int StoredCounter() const;
  // Takes the VIP mark (and the mold, where the level says one) of an authored level's
  // player (ILevelMarks).
  void TakeMarksOf(const Template* level, bool withMold);
  // Marks the record unplayable with the reason (logged); returns false.
  bool Fail(const std::string& why);
  // `counter mod count`, never negative.
  static std::size_t Wrap(int counter, std::size_t count);

 private:
  bool vipEntry_ = false;  // built from the VIP list's entry at rvLevelIndex
};

// The stored "Level" (0 when absent).
struct LevelHelper {
  static int GetLevel();
};

}  // namespace cw
