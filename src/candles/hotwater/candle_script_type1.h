#pragma once
// Two bends: a drag to the right over pad 0 bends it one way (P2), to the left over pad 1 the
// other (P1).

#include <memory>

#include "candles/hotwater/hot_water_candle_base.h"
#include "platform/mesh/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace cw {

class CandleScriptType1 : public HotWaterCandleBase {
  CW_COMPONENT(CandleScriptType1)

 public:
  Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
  std::shared_ptr<Mesh> skinnedMesh;
  int LeftIndex = 4;
  int DownIndex = 1;
  int UpIndex = 2;
  int RightIndex = 5;

  void SetColor(Color color) override;
  std::vector<BendDrive> Drives() const override;

 protected:
  void Start() override;
  void SetGuid() override;
  void SetBlendNumbers() override;
  void CalculeteTheUserInput() override;
};

}  // namespace cw
