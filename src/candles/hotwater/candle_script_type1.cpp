/*
 * Bends one skinned mesh through two blend shapes: drags raise the two amounts, SetBlendNumbers
 * copies them to the renderer, and SetGuid points at a bend that is not done.
 */
#include "candles/hotwater/candle_script_type1.h"

#include "platform/render/material.h"

namespace cw {

void CandleScriptType1::Start() {
  HotWaterCandleBase::Start();
  skinnedMeshRenderer = Ref<SkinnedMeshRenderer>(RendererAt(0));
  skinnedMesh = skinnedMeshRenderer ? skinnedMeshRenderer->sharedMesh() : nullptr;
}

// The pairing is crossed: pad 0 feeds P2 and pad 1 feeds P1. SetGuid and Drives repeat it and must
// change with it.
void CandleScriptType1::CalculeteTheUserInput() {
  if (DragRight() && OverPad(0)) P2Collider += DragGain();
  if (DragLeft() && OverPad(1)) P1Collider += DragGain();
}

void CandleScriptType1::SetBlendNumbers() {
  if (auto* r = skinnedMeshRenderer.get()) {
    r->SetBlendShapeWeight(LeftIndex, P1Collider);
    r->SetBlendShapeWeight(RightIndex, P2Collider);
  }
}

// Guides P2 first, though the input accepts either order.
void CandleScriptType1::SetGuid() {
  if (!P2Done) {
    GuideAtPad(0, true);
  } else if (!P1Done) {
    GuideAtPad(1, false);
  }
}

void CandleScriptType1::SetColor(Color color) {
  if (auto* r = RendererAt(0)) r->material()->SetColor(color);
}

std::vector<BendDrive> CandleScriptType1::Drives() const {
  return {{2, 0, true}, {1, 1, false}};
}

CW_REGISTER_COMPONENT(CandleScriptType1);

}  // namespace cw
