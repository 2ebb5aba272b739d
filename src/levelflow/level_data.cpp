/*
 * Builds the record of one level from the catalogue and the stored counters. The constructor takes
 * the type from the level order, picks that type's next authored level, lets a VIP entry replace
 * it, then applies the type's settings and draws the colours. These steps must keep their order,
 * since each reads fields set by the one before, and a failed step clears playable and ends the
 * build. GameManager calls SaveTheData after a win or a skip, which moves the type's counter on
 * for the next build.
 */
#include "levelflow/level_data.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "levelflow/game_assets.h"
#include "levelflow/level_marks.h"
#include "levelflow/session_hud.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/core/scene.h"
#include "platform/io/settings.h"

namespace cw {
namespace {

constexpr const char* kRvLevelIndexKey = "rvLevelIndex";

// Reads and writes of the counters: a store that cannot be written is logged
// and the level goes on.
void Store(const char* key, int value) {
  if (!PlayerPrefs::SetInt(key, value)) {
    Debug::LogError(std::string("LevelData: could not store ") + key + "; the level goes on");
  }
}

// Maps a counter onto 0 to count - 1, also for negative values: with 5 entries, 7 gives 2 and -1
// gives 4. The count must not be zero, so callers test for an empty list first.
std::size_t Wrap(int counter, std::size_t count) {
  const long long n = static_cast<long long>(count);
  return static_cast<std::size_t>(((static_cast<long long>(counter) % n) + n) % n);
}

std::string Upper(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for negative char values.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

const ILevelMarks* MarksOf(const Template* level) {
  if (level == nullptr) return nullptr;
  // Reads the marks from the template's prototype, so a level can be inspected without being
  // instantiated.
  return level->Prototype().GetComponentInChildren<ILevelMarks>(true);
}

}  // namespace

int LevelHelper::GetLevel() {
  return PlayerPrefs::GetInt("Level", 0);
}

// These strings name saved progress. Changing one makes that type start again from its default
// counter of 0.
const char* LevelData::CounterKey(LevelType type) {
  switch (type) {
    case LevelType::WaxMoldCandle: return "LevelWaxList";
    case LevelType::HotWaterCandle: return "LevelHotWaterList";
    case LevelType::RollCandle: return "LevelRollLevels";
    case LevelType::CandleRunner: return "CandleRunnerLevels";
    case LevelType::DipCandle: return "DipCandleLevels";
    case LevelType::Popit: return "LevelPopitLevels";
    case LevelType::CandleShaping: return "CandleShaping";
  }
  return "";
}

// Returns false so that a caller can record the reason and leave in one statement.
bool LevelData::Fail(const std::string& why) {
  playable = false;
  problem = why;
  Debug::LogError("LevelData: " + why);
  return false;
}

LevelData::LevelData(int currentLevel, GameAssets& assets, SessionHudPort* hud) {
  // The flag is static and still holds the previous level's value, so it is cleared before
  // anything reads it.
  isThatAnRvLevel = false;
  // One reading of the A/B switches for the whole level.
  assets.UnpinVariants();
  assets.PinVariants(assets.levelsVariant(), assets.rvLevelsVariant());

  if (!assets.endLevelTitles.empty()) {
    const int pick = Random::Range(0, static_cast<int>(assets.endLevelTitles.size()));
    EndLevelTitle = Upper(assets.endLevelTitles[static_cast<std::size_t>(pick)]);
  }
  const std::vector<LevelType>& order = assets.LevelsOrder();
  if (order.empty()) {
    // A build whose level types are not playable yet, not broken data.
    playable = false;
    problem = "the level order is empty: no level type is playable in this build";
    Debug::LogWarning("LevelData: " + problem);
    return;
  }
  // The order repeats: with three types, level 7 takes entry 1.
  levelType = order[Wrap(currentLevel, order.size())];
  // Runs before the VIP step because it also loads rvLevelIndex. If the ordinary pick fails, the
  // build ends here and no VIP level is inserted either.
  ChooseLevelFromTheType(assets);
  if (!playable) return;

  // VIP insertion. An entry whose level number has already passed is skipped,
  // so it cannot hold back the entries after it.
  const std::vector<int>& vip = assets.RvLevelIndexs();
  const int stored = rvLevelIndex;
  // VIP entries are 1-based level numbers while currentLevel is 0-based. With entries 5 and 9, a
  // stored index of 0 and currentLevel 6, the 5 is passed (5 < 7) and index 1 is stored. The 9
  // matches once currentLevel is 8.
  while (rvLevelIndex >= 0 && static_cast<std::size_t>(rvLevelIndex) < vip.size() &&
         vip[static_cast<std::size_t>(rvLevelIndex)] < currentLevel + 1) {
    ++rvLevelIndex;
  }
  if (rvLevelIndex != stored) Store(kRvLevelIndexKey, rvLevelIndex);
  if (rvLevelIndex >= 0 && static_cast<std::size_t>(rvLevelIndex) < vip.size() &&
      vip[static_cast<std::size_t>(rvLevelIndex)] == currentLevel + 1) {
    levelTemplate = assets.sandManager;
    levelType = LevelType::WaxMoldCandle;
    // From here levelIndex is a position in the VIP list, not an ordinary counter;
    // SetUpTypeSettings range-checks it for the level and wraps it only for the colour data.
    levelIndex = rvLevelIndex;
    isThatAnRvLevel = true;
    // Stored when the level is built, not when it is won, so the next build with the same level
    // number finds this entry used and gives the ordinary level.
    Store(kRvLevelIndexKey, rvLevelIndex + 1);
  }

  std::vector<int> candidates;
  // The wax bar and its colours are the defaults. SetUpTypeSettings takes both by reference and
  // may replace them, so PickColors must come after it.
  ColorChoiceBar* bar = hud != nullptr ? hud->waxColorBar() : nullptr;
  if (bar != nullptr) candidates = bar->optionColors();
  SetUpTypeSettings(assets, hud, candidates, bar);
  if (!playable) return;
  PickColors(std::move(candidates), bar);
}

void LevelData::SetUpTypeSettings(GameAssets& assets, SessionHudPort* hud,
                                  std::vector<int>& candidates, ColorChoiceBar*& bar) {
  auto takeColours = [&](const PourWaxLevelData& data) {
    numberOfColors = data.numberOfColors;
    candidates = data.colors;
  };
  switch (levelType) {
    case LevelType::WaxMoldCandle: {
      const auto& levels = assets.WaxMoldLevels();
      const auto& data = assets.WaxMoldData();
      if (levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= levels.size()) {
        Fail(std::string(isThatAnRvLevel ? "rvlevels" : "waxMoldLevels") + " has no level " +
             std::to_string(levelIndex));
        return;
      }
      // A level without marks keeps the default mold and the Default special value, so IsVipLevel
      // is false for it.
      if (const ILevelMarks* marks = MarksOf(levels[static_cast<std::size_t>(levelIndex)])) {
        moldType = marks->levelMoldType();
        specialLevels = marks->levelSpecialLevels();
      }
      if (data.empty()) {
        Fail(std::string(isThatAnRvLevel ? "rvWaxMoldData" : "waxMoldData") + " is empty");
        return;
      }
      // There may be fewer colour entries than levels, so they repeat: level index 7 with 5
      // entries uses entry 2.
      takeColours(data[Wrap(levelIndex, data.size())]);
      if (hud != nullptr) hud->MoveMoldToFront(moldType);
      break;
    }
    case LevelType::HotWaterCandle:
      // Hot-water levels offer colours from the second bar, and the later reordering then acts on
      // that bar too.
      bar = hud != nullptr ? hud->secondColorBar() : nullptr;
      candidates = bar != nullptr ? bar->optionColors() : std::vector<int>{};
      if (const ILevelMarks* marks = MarksOf(levelTemplate)) moldType = marks->levelMoldType();
      break;
    case LevelType::CandleRunner:
      moldType = MoldType::AmongAs;
      EndLevelTitle = "LEVEL COMPLETE!";
      break;
    case LevelType::Popit:
      // The index needs no check, since ChooseLevelFromTheType wrapped it to this same list and an
      // empty list has already ended the build.
      takeColours(assets.popitLevelDatas[static_cast<std::size_t>(levelIndex)]);
      break;
    case LevelType::RollCandle:
    case LevelType::DipCandle: moldType = MoldType::AmongAs; break;
    case LevelType::CandleShaping: break;
  }
}

void LevelData::PickColors(std::vector<int> candidates, ColorChoiceBar* bar) {
  // A uniform shuffle: a fresh random key per candidate, then the order of the keys.
  std::vector<std::pair<float, int>> keyed;
  keyed.reserve(candidates.size());
  for (int colour : candidates) keyed.emplace_back(Random::value(), colour);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // The max keeps a negative colour count from turning into a huge unsigned number. Three
  // candidates with a count of 2 give two colours, and a count of -1 gives none.
  const std::size_t take = std::min<std::size_t>(keyed.size(), std::max(0, numberOfColors));
  for (std::size_t i = 0; i < take; ++i) {
    waxColor.push_back(LevelColorData{keyed[i].second});
    if (bar == nullptr) continue;
    // Each move shifts the options, so their positions are read afresh for every colour. The last
    // colour moved ends up in front.
    const std::vector<int> options = bar->optionColors();
    auto it = std::find(options.begin(), options.end(), keyed[i].second);
    if (it != options.end()) bar->MoveOptionToFront(static_cast<int>(it - options.begin()));
  }
  const int first = Random::Range(0, 2);
  const int second = Random::Range(0, 2);
  if (bar != nullptr) {
    const int count = static_cast<int>(bar->optionColors().size());
    if (first < count && second < count) bar->MoveOptionToFront(second);
  }
}

void LevelData::ChooseLevelFromTheType(GameAssets& assets) {
  auto pick = [this](const char* list, std::size_t count) -> bool {
    if (count == 0) return Fail(std::string(list) + " is empty");
    // The stored counter may lie past the end of the list: 12 with 5 levels gives index 2.
    levelIndex = static_cast<int>(Wrap(PlayerPrefs::GetInt(CounterKey(levelType), 0), count));
    return true;
  };
  switch (levelType) {
    case LevelType::WaxMoldCandle:
      if (pick("waxMoldLevels", assets.WaxMoldLevels().size())) levelTemplate = assets.sandManager;
      break;
    case LevelType::HotWaterCandle:
      if (pick("HotWaterLevelsData", assets.HotWaterLevelsData.size())) {
        hotwaterCandleLevelData = assets.HotWaterLevelsData[static_cast<std::size_t>(levelIndex)];
        // Two lookups: the counter picks the settings, and their type picks the template. The type
        // is authored data, so its range is checked.
        const int t = hotwaterCandleLevelData.type;
        if (t < 0 || static_cast<std::size_t>(t) >= assets.HotWaterLevels.size()) {
          Fail("HotWaterLevels has no template for type " + std::to_string(t));
        } else {
          levelTemplate = assets.HotWaterLevels[static_cast<std::size_t>(t)];
        }
      }
      break;
    case LevelType::RollCandle:
      if (pick("RollLevels", assets.RollLevels.size())) {
        levelTemplate = assets.RollLevels[static_cast<std::size_t>(levelIndex)];
      }
      break;
    case LevelType::CandleRunner:
      if (pick("RunnerCandleLevels", assets.RunnerCandleLevels.size())) {
        const auto i = static_cast<std::size_t>(levelIndex);
        // Runner colours are optional; a shorter list leaves the record's colours empty and the
        // level still plays.
        if (i < assets.RunnerCandleLevelsData.size()) {
          runnerCandleLevelsData = assets.RunnerCandleLevelsData[i];
        }
        levelTemplate = assets.RunnerCandleLevels[i];
      }
      break;
    case LevelType::DipCandle:
      if (pick("DipCandleLevels", assets.DipCandleLevels.size())) {
        levelTemplate = assets.DipCandleLevels[static_cast<std::size_t>(levelIndex)];
      }
      break;
    case LevelType::Popit:
      if (pick("popitLevelDatas", assets.popitLevelDatas.size())) levelTemplate = assets.PopitLevels;
      break;
    case LevelType::CandleShaping:
      // The counter is used as it is, with no wrap and no template, because GameManager opens this
      // type by scene name.
      levelIndex = PlayerPrefs::GetInt(CounterKey(levelType), 0);
      break;
  }
  rvLevelIndex = PlayerPrefs::GetInt(kRvLevelIndexKey, 0);
}

void LevelData::SaveTheData() const {
  // A VIP level took the place of an ordinary one, so that type's counter must not move, and an
  // unplayable record has nothing to count.
  if (isThatAnRvLevel || !playable) return;
  if (levelType == LevelType::CandleShaping) return;
  // Stores the wrapped index plus one, so the counter stays within the list size: after index 4 of
  // 5 it holds 5, which the next build wraps to 0.
  Store(CounterKey(levelType), levelIndex + 1);
}

}  // namespace cw
