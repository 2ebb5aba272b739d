#pragma once
// The record of one level: its type, the authored level, the VIP insertion and
// the colours offered. Built once per level by the session controller.

#include <string>
#include <vector>

#include "levelflow/level_records.h"

namespace cw {

class ColorChoiceBar;
class GameAssets;
class SessionHudPort;
class Template;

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

  void ChooseLevelFromTheType(GameAssets& assets);
  // Advances the type's counter after a win or a skip (never for a VIP level).
  void SaveTheData() const;

  // The stored counter key of a type; empty for CandleShaping's never-written one.
  static const char* CounterKey(LevelType type);

 private:
  void SetUpTypeSettings(GameAssets& assets, SessionHudPort* hud, std::vector<int>& candidates,
                         ColorChoiceBar*& bar);
  void PickColors(std::vector<int> candidates, ColorChoiceBar* bar);
  bool Fail(const std::string& why);
};

// The stored "Level" (0 when absent).
struct LevelHelper {
  static int GetLevel();
};

}  // namespace cw
