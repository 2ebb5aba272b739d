/*
 * Bends one skinned mesh in three places, each amount fed by its own pad and drag direction and
 * then written to its own blend shape.
 */
#include "candles/hotwater/candle_script_type4.h"

#include "platform/render/material.h"

namespace cw {

void CandleScriptType4::Start() {
  HotWaterCandleBase::Start();
  skinnedMeshRenderer = Ref<SkinnedMeshRenderer>(RendererAt(0));
  skinnedMesh = skinnedMeshRenderer ? skinnedMeshRenderer->sharedMesh() : nullptr;
}

void CandleScriptType4::CalculeteTheUserInput() {
  if (DragRight() && OverPad(0)) P1Collider += DragGain();
  if (DragLeft() && OverPad(1)) P2Collider += DragGain();
  if (DragLeft() && OverPad(2)) P3Collider += DragGain();
}

void CandleScriptType4::SetBlendNumbers() {
  if (auto* r = skinnedMeshRenderer.get()) {
    r->SetBlendShapeWeight(Right1Index, P1Collider);
    r->SetBlendShapeWeight(Left2Index, P2Collider);
    r->SetBlendShapeWeight(Left3Index, P3Collider);
  }
}

// Guides from P1 to P3 in order, showing just the first that is not done. The input does not
// enforce this order.
void CandleScriptType4::SetGuid() {
  if (!P1Done) {
    GuideAtPad(0, true);
  } else if (!P2Done) {
    GuideAtPad(1, false);
  } else if (!P3Done) {
    GuideAtPad(2, false);
  }
}

void CandleScriptType4::SetColor(Color color) {
  if (auto* r = RendererAt(0)) r->material()->SetColor(color);
}

// Each entry gives the bend, its pad and whether the drag goes right; keep these in step with
// CalculeteTheUserInput.
std::vector<BendDrive> CandleScriptType4::Drives() const {
  return {{1, 0, true}, {2, 1, false}, {3, 2, false}};
}

CW_REGISTER_COMPONENT(CandleScriptType4);

}  // namespace cw
