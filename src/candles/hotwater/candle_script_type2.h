#pragma once
// A drag to the left anywhere raises both bends (P1 and P2) together.

#include <memory>

#include "candles/hotwater/hot_water_candle_base.h"
#include "platform/mesh/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace cw {

class CandleScriptType2 : public HotWaterCandleBase {
  CW_COMPONENT(CandleScriptType2)

 public:
  Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
  std::shared_ptr<Mesh> skinnedMesh;
  int Left1Index = 1;
  int Left2Index = 2;

  void SetColor(Color color) override;
  std::vector<BendDrive> Drives() const override;

 protected:
  void Start() override;
  void SetGuid() override;
  void SetBlendNumbers() override;
  void CalculeteTheUserInput() override;
};

}  // namespace cw
