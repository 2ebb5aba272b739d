/*
 * Drives a single bend value: the base class's Shape calls these overrides each frame, input
 * raises P2Collider, and SetBlendNumbers writes the clamped result to the first renderer.
 */
#include "candles/hotwater/candle_script_type6.h"

#include "platform/render/material.h"

namespace cw {

void CandleScriptType6::Start() {
  HotWaterCandleBase::Start();
  skinnedMeshRenderer = Ref<SkinnedMeshRenderer>(RendererAt(0));
  skinnedMesh = skinnedMeshRenderer ? skinnedMeshRenderer->sharedMesh() : nullptr;
}

void CandleScriptType6::CalculeteTheUserInput() {
  if (DragLeft()) P2Collider += DragGain();
}

void CandleScriptType6::SetBlendNumbers() {
  if (auto* r = skinnedMeshRenderer.get()) r->SetBlendShapeWeight(Left1Index, P2Collider);
}

void CandleScriptType6::SetGuid() {
  // The value this candle drives is P2: the hand shows until that one is done.
  if (!P2Done) GuideAtPad(0, false);
}

void CandleScriptType6::SetColor(Color color) {
  if (auto* r = RendererAt(0)) r->material()->SetColor(color);
}

std::vector<BendDrive> CandleScriptType6::Drives() const {
  // Value 2, any place on screen, leftward. It must match CalculeteTheUserInput, because the
  // automatic player chooses its strokes from this list.
  return {{2, -1, false}};
}

CW_REGISTER_COMPONENT(CandleScriptType6);

}  // namespace cw
