/*
 * Declares the variant with one driven value; the base class keeps the values and the frame order,
 * while these overrides supply input, blend weights and guide.
 */
#pragma once
// One bend: a drag to the left anywhere raises P2.

#include <memory>

#include "candles/hotwater/hot_water_candle_base.h"
#include "platform/mesh/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace cw {

class CandleScriptType6 : public HotWaterCandleBase {
  CW_COMPONENT(CandleScriptType6)

 public:
  Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
  std::shared_ptr<Mesh> skinnedMesh;
  // Zero-based, so 1 addresses the second blend shape of the mesh.
  int Left1Index = 1;

  void SetColor(Color color) override;
  std::vector<BendDrive> Drives() const override;

 protected:
  void Start() override;
  void SetGuid() override;
  void SetBlendNumbers() override;
  void CalculeteTheUserInput() override;
};

}  // namespace cw
