#pragma once
// Holds the bundle loader's two configuration assets, loaded once when the
// controller is created. A missing or unreadable asset is logged and reads as
// empty lists.

#include <optional>
#include <string_view>

#include "framework/patterns/singleton_mono.h"
#include "framework/scenes/scene_data.h"

namespace cw::qel::data {

class GameDataController : public qel::patterns::SingletonMono<GameDataController> {
  CW_COMPONENT(GameDataController, "Qel_DataControl_GameDataController")

 public:
  GameDataController() = default;
  GameDataController(const GameDataController&) = default;

  scenes::CoreSceneDataRelationsContainer coreSceneDataRelations;

  const scenes::MainScenesData& mainScenesData() const noexcept { return mainScenesData_; }
  // A copy of the data of the first relation whose core is named `coreName`;
  // empty when the core has no relation.
  std::optional<scenes::CoreScenesDataContainer> GetCoreSceneData(std::string_view coreName) const;

 protected:
  void UseThisInsteadOfCreate() override;
  friend class qel::patterns::SingletonMonoBase<GameDataController>;

 private:
  scenes::MainScenesData mainScenesData_;
};

}  // namespace cw::qel::data
