/*
 * Builds three shared catalogues, each on the first call of its Instance(), and picks the current
 * level from a counter kept in PlayerPrefs. The level list is made from the mesh catalogue's
 * holder, so asking for levels first builds the meshes too. The counter is read afresh on each
 * lookup, so progress shows at once.
 */
#include "candles/shaping/shaping_catalogue.h"

#include <limits>
#include <string>

#include "candles/shaping/shaping_levels.h"
#include "platform/base/log.h"
#include "platform/io/settings.h"

namespace cw {

CandleShapingLevelManager& CandleShapingLevelManager::Instance() {
  static CandleShapingLevelManager manager = [] {
    CandleShapingLevelManager m;
    m.levelDataHolder = ShippedShapingLevels(CandleShapingMeshTypeProvider::Instance().holder);
    return m;
  }();
  return manager;
}

int CandleShapingLevelManager::GetLevel() const {
  return PlayerPrefs::GetInt(kLevelKey, 0);
}

std::optional<CandleShapingLevelData> CandleShapingLevelManager::GetLevelData() const {
  const auto& list = levelDataHolder.levelData;
  if (list.empty()) {
    Debug::LogError("CandleShapingLevelManager: the level list is empty");
    return std::nullopt;
  }
  const long long count = static_cast<long long>(list.size());
  long long index = static_cast<long long>(GetLevel()) % count;
  // The remainder keeps the sign of the counter: with 5 levels, -1 gives -1 and becomes 4, while 7
  // gives 2.
  if (index < 0) index += count;
  return list[static_cast<std::size_t>(index)];
}

bool CandleShapingLevelManager::ProgressLevel() const {
  const int level = GetLevel();
  // At the largest int the counter stays put, since adding 1 would overflow.
  const int next = level < std::numeric_limits<int>::max() ? level + 1 : level;
  if (!PlayerPrefs::SetInt(kLevelKey, next)) {
    Debug::LogError(std::string("CandleShapingLevelManager: could not store ") + kLevelKey);
    return false;
  }
  return true;
}

CandleShapingMeshTypeProvider& CandleShapingMeshTypeProvider::Instance() {
  static CandleShapingMeshTypeProvider provider = [] {
    CandleShapingMeshTypeProvider p;
    p.holder = ShippedBlankMeshes();
    return p;
  }();
  return provider;
}

const CandleShapingMeshTypeData* CandleShapingMeshTypeProvider::Get(
    CandleShapingShapeType shapeType) const {
  return holder.Get(shapeType);
}

CandleLayersDataProvider& CandleLayersDataProvider::Instance() {
  static CandleLayersDataProvider provider = [] {
    CandleLayersDataProvider p;
    p.holder = ShippedLayerSets();
    return p;
  }();
  return provider;
}

}  // namespace cw
