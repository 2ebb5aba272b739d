/*
 * Bends two renderers separately, each by a rightward drag over its own pad, with the guide going
 * from pad 0 to pad 1.
 */
#include "candles/hotwater/candle_script_type5.h"

#include "platform/render/material.h"

namespace cw {

void CandleScriptType5::Start() {
  HotWaterCandleBase::Start();
}

void CandleScriptType5::CalculeteTheUserInput() {
  if (DragRight() && OverPad(0)) P1Collider += DragGain();
  if (DragRight() && OverPad(1)) P2Collider += DragGain();
}

// An absent renderer is skipped without holding back the other; its amount still grows from input.
void CandleScriptType5::SetBlendNumbers() {
  if (auto* r = RendererAt(0)) r->SetBlendShapeWeight(Right1Index, P1Collider);
  if (auto* r = RendererAt(1)) r->SetBlendShapeWeight(Right2Index, P2Collider);
}

void CandleScriptType5::SetGuid() {
  if (!P1Done) {
    GuideAtPad(0, true);
  } else if (!P2Done) {
    GuideAtPad(1, true);
  }
}

void CandleScriptType5::SetColor(Color color) {
  for (const Ref<SkinnedMeshRenderer>& r : skinnedsMeshRenderer) {
    if (r) r->material()->SetColor(color);
  }
}

// Both entries are true because both bends take a drag to the right, as the input and guide do.
std::vector<BendDrive> CandleScriptType5::Drives() const {
  return {{1, 0, true}, {2, 1, true}};
}

CW_REGISTER_COMPONENT(CandleScriptType5);

}  // namespace cw
