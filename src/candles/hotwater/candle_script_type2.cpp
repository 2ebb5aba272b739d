/*
 * Drives two blend shapes of one skinned mesh from a single leftward drag, with one guide for
 * both.
 */
#include "candles/hotwater/candle_script_type2.h"

#include "platform/render/material.h"

namespace cw {

void CandleScriptType2::Start() {
  HotWaterCandleBase::Start();
  skinnedMeshRenderer = Ref<SkinnedMeshRenderer>(RendererAt(0));
  skinnedMesh = skinnedMeshRenderer ? skinnedMeshRenderer->sharedMesh() : nullptr;
}

void CandleScriptType2::CalculeteTheUserInput() {
  if (DragLeft()) {
    P1Collider += DragGain();
    P2Collider += DragGain();
  }
}

void CandleScriptType2::SetBlendNumbers() {
  if (auto* r = skinnedMeshRenderer.get()) {
    r->SetBlendShapeWeight(Left1Index, P1Collider);
    r->SetBlendShapeWeight(Left2Index, P2Collider);
  }
}

// The guide sits at pad 0 although the drag counts anywhere, and it is asked for until both bends
// are done.
void CandleScriptType2::SetGuid() {
  if (!(P1Done && P2Done)) GuideAtPad(0, false);
}

void CandleScriptType2::SetColor(Color color) {
  if (auto* r = RendererAt(0)) r->material()->SetColor(color);
}

// The pad is -1 because the input does no pad check; both entries describe the same drag.
std::vector<BendDrive> CandleScriptType2::Drives() const {
  return {{1, -1, false}, {2, -1, false}};
}

CW_REGISTER_COMPONENT(CandleScriptType2);

}  // namespace cw
