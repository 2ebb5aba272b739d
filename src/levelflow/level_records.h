#pragma once
// The plain records the level catalogue is authored from.

#include <vector>

#include "levelflow/level_types.h"
#include "meta/endscreens/unlock_screen_levels_data.h"

namespace cw {

class Template;

// Colour settings of a wax level. Colours are colour-catalogue values.
struct PourWaxLevelData {
  int numberOfColors = 1;
  std::vector<int> colors;
};

// Hot-water level settings: the type picks the template; p1..p4 are the bend targets (blend
// weights 0..100). A candle that bends fewer than four values has the others at 0.
struct HotWaterCandleData {
  int type = 0;
  float p1 = 0.0f;
  float p2 = 0.0f;
  float p3 = 0.0f;
  float p4 = 0.0f;
  float Target(int n) const { return n == 1 ? p1 : n == 2 ? p2 : n == 3 ? p3 : p4; }
};

// Runner level colours.
struct RunnerCandleData {
  std::vector<int> colors;
};

// One colour offered in a level (the store's bubble keeps its own ColorBubbleData).
struct LevelColorData {
  int colorData = 0;
};

struct LevelsOrderABTest {
  std::vector<LevelType> levelsOrder;
  UnlockItemsDataHolder unlockItemsData;
};

struct RVLevelData {
  int level = 0;
  int rvGameType = 0;
};

struct LevelDataContainer {
  std::vector<const Template*> rvlevels;
  std::vector<PourWaxLevelData> rvWaxMoldData;
  std::vector<int> rvLevelIndexs;
  std::vector<const Template*> rvCharacters;
  std::vector<RVLevelData> rvMiniGameLevelData;
};

}  // namespace cw
