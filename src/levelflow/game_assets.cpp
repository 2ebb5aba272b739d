/*
 * Answers which level lists apply right now. Two variant numbers, pinned or read live from the A/B
 * control, each select an entry by remainder: one picks the level order with its unlock items, the
 * other the VIP set. The wax-mold getters then choose between normal and VIP lists by the static
 * flag in LevelData. Awake makes the newest catalogue the current one and logs what Validate
 * finds, without stopping the game.
 */
#include "levelflow/game_assets.h"

#include <algorithm>

#include "levelflow/level_data.h"
#include "levelflow/level_kind.h"
#include "levelflow/level_marks.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "services/analytics/ab_test_control.h"

namespace cw {
namespace {
// The getters return references, so the empty fallbacks need static lifetime; a local default
// would dangle.
const LevelsOrderABTest kNoOrder{};
const LevelDataContainer kNoContainer{};

bool CarriesRvMark(const Template* level) {
  const std::optional<LevelMarkValues> marks = ReadLevelMarks(level);
  return marks && marks->specialLevels == SpecialLevels::RV;
}
}  // namespace

// With 3 entries, 5 gives 2 and -1 gives 1; with a single entry -1 gives 0. The result for `count`
// 0 is no valid index, so callers test for an empty list first.
std::size_t GameAssets::VariantIndex(int value, std::size_t count) {
  if (count == 0) return 0;
  if (value < 0) value = 1;
  return static_cast<std::size_t>(value) % count;
}

void GameAssets::PinVariants(int levels, int rvLevels) {
  pinnedLevels_ = levels;
  pinnedRvLevels_ = rvLevels;
}

void GameAssets::UnpinVariants() {
  pinnedLevels_.reset();
  pinnedRvLevels_.reset();
}

// A pin wins over the live value. Without one, two calls may give different variants if the remote
// value changes between them.
int GameAssets::levelsVariant() const {
  return pinnedLevels_ ? *pinnedLevels_ : ABTestControl::Instance().GetLevels();
}

int GameAssets::rvLevelsVariant() const {
  return pinnedRvLevels_ ? *pinnedRvLevels_ : ABTestControl::Instance().GetRVLevels();
}

const std::vector<LevelType>& GameAssets::LevelsOrder() const {
  if (levelsOrders.empty()) return kNoOrder.levelsOrder;
  return levelsOrders[VariantIndex(levelsVariant(), levelsOrders.size())].levelsOrder;
}

const UnlockItemsDataHolder& GameAssets::UnlockItemsData() const {
  if (levelsOrders.empty()) return kNoOrder.unlockItemsData;
  return levelsOrders[VariantIndex(levelsVariant(), levelsOrders.size())].unlockItemsData;
}

const LevelDataContainer& GameAssets::Container() const {
  if (LevelDataContainers.empty()) return kNoContainer;
  return LevelDataContainers[VariantIndex(rvLevelsVariant(), LevelDataContainers.size())];
}

const std::vector<int>& GameAssets::RvLevelIndexs() const {
  return Container().rvLevelIndexs;
}
const std::vector<const Template*>& GameAssets::Rvlevels() const {
  return Container().rvlevels;
}
const std::vector<PourWaxLevelData>& GameAssets::RvWaxMoldData() const {
  return Container().rvWaxMoldData;
}
const std::vector<const Template*>& GameAssets::RvCharacters() const {
  return Container().rvCharacters;
}
const std::vector<RVLevelData>& GameAssets::RvMiniGameLevelData() const {
  return Container().rvMiniGameLevelData;
}

// This list and WaxMoldData follow the same flag, so read both under the same flag value; an index
// taken from one state does not fit the lists of the other.
const std::vector<const Template*>& GameAssets::WaxMoldLevels() const {
  return LevelData::isThatAnRvLevel ? Rvlevels() : waxMoldLevels;
}

const std::vector<PourWaxLevelData>& GameAssets::WaxMoldData() const {
  return LevelData::isThatAnRvLevel ? RvWaxMoldData() : waxMoldData;
}

std::vector<std::string> GameAssets::Validate() const {
  std::vector<std::string> problems;
  auto need = [&problems](bool ok, const std::string& what) {
    if (!ok) problems.push_back("GameAssets: " + what);
  };
  // Each order entry is checked on its own, so a type that appears twice has its problems listed
  // twice, each with the order that uses it. An unregistered type is reported and the walk goes
  // on.
  for (std::size_t o = 0; o < levelsOrders.size(); ++o) {
    for (LevelType type : levelsOrders[o].levelsOrder) {
      const std::string where = " (used by levelsOrders[" + std::to_string(o) + "])";
      const LevelKind* kind = LevelKinds::Find(type);
      if (kind == nullptr) {
        need(false, "no level kind is registered for " + LevelTypeName(type) + where);
        continue;
      }
      if (!kind->validate) continue;
      std::vector<std::string> found;
      kind->validate(*this, found);
      for (const std::string& line : found) need(false, line + where);
    }
  }
  for (std::size_t c = 0; c < LevelDataContainers.size(); ++c) {
    const LevelDataContainer& set = LevelDataContainers[c];
    const std::string name = "LevelDataContainers[" + std::to_string(c) + "]";
    // A set without VIP indexes offers no VIP level and needs no lists. Otherwise 4 indexes call
    // for at least 4 levels and 4 data records, and every level in the list must carry the mark,
    // even those beyond the indexes.
    if (set.rvLevelIndexs.empty()) continue;
    need(set.rvlevels.size() >= set.rvLevelIndexs.size(),
         name + ".rvlevels does not cover every rvLevelIndexs entry");
    need(set.rvWaxMoldData.size() >= set.rvLevelIndexs.size(),
         name + ".rvWaxMoldData does not cover every rvLevelIndexs entry");
    const LevelKind* host = LevelKinds::Find(vipLevelType);
    need(host != nullptr && host->chooseVip,
         "no level kind hosts the VIP levels (used by " + name + ")");
    for (std::size_t i = 0; i < set.rvlevels.size(); ++i) {
      need(CarriesRvMark(set.rvlevels[i]),
           name + ".rvlevels[" + std::to_string(i) + "] does not carry the RV mark");
    }
  }
  return problems;
}

void GameAssets::Awake() {
  Application::SetTargetFrameRate(30);
  GameAssets* older =
      SingletonT<GameAssets>::IsNull() ? nullptr : SingletonT<GameAssets>::Instance();
  // The newer catalogue replaces the older one, the reverse of GameManager::Awake, where the first
  // object stays.
  if (older != nullptr && older != this) Destroy(&older->gameObject());
  SetInstance(this);
  DontDestroyOnLoad(gameObject());
  for (const std::string& problem : Validate()) Debug::LogError(problem);
}

CW_REGISTER_COMPONENT(GameAssets);

}  // namespace cw
