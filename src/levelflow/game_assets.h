#pragma once
// The level catalogue of the main scene: every authored level list, the
// level-type orders and VIP sets the A/B switches choose between.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/patterns/singleton_t.h"
#include "levelflow/level_records.h"
#include "platform/core/ref.h"

namespace cw {

class GameAssets : public SingletonT<GameAssets> {
  CW_COMPONENT(GameAssets)

 public:
  GameAssets() = default;
  GameAssets(const GameAssets&) = default;

  std::vector<LevelsOrderABTest> levelsOrders;
  std::vector<std::string> endLevelTitles;
  const Template* sandManager = nullptr;
  std::vector<const Template*> waxMoldLevels;
  std::vector<PourWaxLevelData> waxMoldData;
  std::vector<const Template*> HotWaterLevels;
  std::vector<HotWaterCandleData> HotWaterLevelsData;
  std::vector<const Template*> RollLevels;
  std::vector<const Template*> DipCandleLevels;
  std::vector<const Template*> RunnerCandleLevels;
  std::vector<RunnerCandleData> RunnerCandleLevelsData;
  const Template* PopitLevels = nullptr;
  std::vector<PourWaxLevelData> popitLevelDatas;
  std::vector<LevelDataContainer> LevelDataContainers;
  // Switched on when a candle is lit: its second child carries the light that fades in.
  Ref<GameObject> endLevelFireCandleLights;
  // The confetti of the VIP squid level, in place of the level's own.
  const Template* endLevelConfettiBlastSquidGame = nullptr;
  // The kind whose levels the VIP lists hold (the wax-mold levels in the shipped game).
  LevelType vipLevelType = LevelType::WaxMoldCandle;

  // The variant values one level uses. Pinned by the level record when it is
  // built, so a remote value that arrives mid-level waits for the next level.
  void PinVariants(int levels, int rvLevels);
  void UnpinVariants();
  int levelsVariant() const;
  int rvLevelsVariant() const;

  const std::vector<LevelType>& LevelsOrder() const;
  const UnlockItemsDataHolder& UnlockItemsData() const;
  const std::vector<int>& RvLevelIndexs() const;
  const std::vector<const Template*>& Rvlevels() const;
  const std::vector<PourWaxLevelData>& RvWaxMoldData() const;
  const std::vector<const Template*>& RvCharacters() const;
  const std::vector<RVLevelData>& RvMiniGameLevelData() const;
  const std::vector<const Template*>& WaxMoldLevels() const;
  const std::vector<PourWaxLevelData>& WaxMoldData() const;

  // The authored data problems that would break a selection, one line each,
  // naming the list. Empty when the catalogue is sound.
  std::vector<std::string> Validate() const;

  // `value mod count` that is never negative; a negative value reads as the default 1.
  static std::size_t VariantIndex(int value, std::size_t count);

 protected:
  void Awake() override;

 private:
  const LevelDataContainer& Container() const;
  std::optional<int> pinnedLevels_;
  std::optional<int> pinnedRvLevels_;
};

}  // namespace cw
