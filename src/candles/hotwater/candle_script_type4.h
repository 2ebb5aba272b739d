#pragma once
// Three bends up the candle: right over pad 0 (P1), left over pad 1 (P2), left over pad 2 (P3).

#include <memory>

#include "candles/hotwater/hot_water_candle_base.h"
#include "platform/mesh/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace cw {

class CandleScriptType4 : public HotWaterCandleBase {
  CW_COMPONENT(CandleScriptType4)

 public:
  Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
  std::shared_ptr<Mesh> skinnedMesh;
  int Right1Index = 0;
  int Left2Index = 1;
  int Left3Index = 2;

  void SetColor(Color color) override;
  std::vector<BendDrive> Drives() const override;

 protected:
  void Start() override;
  void SetGuid() override;
  void SetBlendNumbers() override;
  void CalculeteTheUserInput() override;
};

}  // namespace cw
