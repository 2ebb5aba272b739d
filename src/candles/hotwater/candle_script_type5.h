#pragma once
// Two candles, each bent by a drag to the right over its own pad (pad 0: P1 on the first
// renderer, pad 1: P2 on the second).

#include <memory>

#include "candles/hotwater/hot_water_candle_base.h"
#include "platform/mesh/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace cw {

class CandleScriptType5 : public HotWaterCandleBase {
  CW_COMPONENT(CandleScriptType5)

 public:
  int Right1Index = 0;
  int Right2Index = 0;

  void SetColor(Color color) override;
  std::vector<BendDrive> Drives() const override;

 protected:
  void Start() override;
  void SetGuid() override;
  void SetBlendNumbers() override;
  void CalculeteTheUserInput() override;
};

}  // namespace cw
