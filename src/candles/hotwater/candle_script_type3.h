#pragma once
// Two candles, each bent by a drag to the left over its own pad (pad 0: P1 on the first
// renderer, pad 1: P2 on the second).

#include <memory>

#include "candles/hotwater/hot_water_candle_base.h"
#include "platform/mesh/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace cw {

class CandleScriptType3 : public HotWaterCandleBase {
  CW_COMPONENT(CandleScriptType3)

 public:
  int Left1Index = 0;
  int Left2Index = 0;

  void SetColor(Color color) override;
  std::vector<BendDrive> Drives() const override;

 protected:
  void Start() override;
  void SetGuid() override;
  void SetBlendNumbers() override;
  void CalculeteTheUserInput() override;
};

}  // namespace cw
