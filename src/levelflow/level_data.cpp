#include "levelflow/level_data.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "levelflow/colour_pick.h"
#include "levelflow/game_assets.h"
#include "levelflow/level_kind.h"
#include "levelflow/level_marks.h"
#include "levelflow/session_hud.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/core/scene.h"
#include "platform/io/settings.h"
#include "services/progress/player_progress.h"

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

std::string Upper(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for negative char values.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::size_t LevelData::Wrap(int counter, std::size_t count) {
  const long long n = static_cast<long long>(count);
  return static_cast<std::size_t>(((static_cast<long long>(counter) % n) + n) % n);
}

int LevelHelper::GetLevel() {
  return PlayerProgress::Level();
}

const LevelKind* LevelData::Kind() const {
  return LevelKinds::Find(levelType);
}

int LevelData::StoredCounter() const {
  const LevelKind* kind = Kind();
  if (kind == nullptr || kind->counterKey.empty()) return 0;
  return PlayerProgress::Counter(kind->counterKey);
}

bool LevelData::PickFromCounter(const std::string& listName, std::size_t count) {
  if (count == 0) return Fail(listName + " is empty");
  levelIndex = static_cast<int>(Wrap(StoredCounter(), count));
  return true;
}

void LevelData::TakeMarksOf(const Template* level, bool withMold) {
  // Stated on the template when it has them (nothing is built), else read from its prototype.
  const std::optional<LevelMarkValues> marks = ReadLevelMarks(level);
  if (!marks) return;
  if (withMold) moldType = marks->moldType;
  specialLevels = marks->specialLevels;
}

// Returns false so that a caller can record the reason and leave in one statement.
bool LevelData::Fail(const std::string& why) {
  playable = false;
  problem = why;
  Debug::LogError("LevelData: " + why);
  return false;
}

LevelData::LevelData(int currentLevel, GameAssets& assets, SessionHudPort* hud) {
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
  levelType = order[Wrap(currentLevel, order.size())];
  ChooseLevelFromTheType(assets);
  if (!playable) return;

  // VIP insertion. An entry whose level number has already passed is skipped,
  // so it cannot hold back the entries after it.
  const std::vector<int>& vip = assets.RvLevelIndexs();
  const int stored = rvLevelIndex;
  while (rvLevelIndex >= 0 && static_cast<std::size_t>(rvLevelIndex) < vip.size() &&
         vip[static_cast<std::size_t>(rvLevelIndex)] < currentLevel + 1) {
    ++rvLevelIndex;
  }
  if (rvLevelIndex != stored) Store(kRvLevelIndexKey, rvLevelIndex);
  if (rvLevelIndex >= 0 && static_cast<std::size_t>(rvLevelIndex) < vip.size() &&
      vip[static_cast<std::size_t>(rvLevelIndex)] == currentLevel + 1) {
    levelType = assets.vipLevelType;
    levelTemplate = nullptr;
    levelIndex = rvLevelIndex;
    isThatAnRvLevel = true;
    vipEntry_ = true;
    const LevelKind* host = Kind();
    if (host == nullptr || !host->chooseVip) {
      Fail("no level kind hosts the VIP levels (" + LevelTypeName(levelType) + ")");
      return;
    }
    if (!host->chooseVip(*this, assets)) return;
  }

  // The HUD's bars are reordered below: their options learn now which level they serve (their
  // locks and the ad locations they report); the picked colours are told once known.
  if (hud != nullptr) hud->SetLevel(*this);
  ColourOffer offer;
  offer.bar = hud != nullptr ? hud->waxColorBar() : nullptr;
  if (offer.bar != nullptr) offer.candidates = offer.bar->optionColors();
  const LevelKind* kind = Kind();
  if (kind != nullptr && kind->settings && !kind->settings(*this, assets, hud, offer)) return;
  waxColor = PickColours(std::move(offer.candidates), numberOfColors, offer.bar);
}

void LevelData::ChooseLevelFromTheType(GameAssets& assets) {
  if (const LevelKind* kind = Kind()) {
    kind->choose(*this, assets);
  } else {
    Fail("no level kind is registered for " + LevelTypeName(levelType));
  }
  rvLevelIndex = PlayerProgress::Counter(kRvLevelIndexKey);
}

std::optional<PlayerPrefs::IntWrite> LevelData::VipEntryUse() const {
  if (!vipEntry_) return std::nullopt;
  return PlayerPrefs::IntWrite{kRvLevelIndexKey, rvLevelIndex + 1};
}

std::optional<PlayerPrefs::IntWrite> LevelData::CounterAdvance() const {
  if (isThatAnRvLevel || !playable) return std::nullopt;
  const LevelKind* kind = Kind();
  if (kind == nullptr || !kind->advancesCounter || kind->counterKey.empty()) return std::nullopt;
  return PlayerPrefs::IntWrite{kind->counterKey, levelIndex + 1};
}

void LevelData::SaveTheData() const {
  if (const auto advance = CounterAdvance()) Store(advance->first.c_str(), *advance->second);
}

}  // namespace cw
