/*
 * Bends two renderers separately, each from leftward drags over its own pad, while one colour is
 * applied to all renderers in the list.
 */
#include "candles/hotwater/candle_script_type3.h"

#include "platform/render/material.h"

namespace cw {

void CandleScriptType3::Start() {
  HotWaterCandleBase::Start();
}

void CandleScriptType3::CalculeteTheUserInput() {
  if (DragLeft() && OverPad(0)) P1Collider += DragGain();
  if (DragLeft() && OverPad(1)) P2Collider += DragGain();
}

// Each renderer is checked on its own, so if one is absent the other still bends.
void CandleScriptType3::SetBlendNumbers() {
  if (auto* r = RendererAt(0)) r->SetBlendShapeWeight(Left1Index, P1Collider);
  if (auto* r = RendererAt(1)) r->SetBlendShapeWeight(Left2Index, P2Collider);
}

// Leads the player to pad 1 first, then pad 0; the input itself accepts either order.
void CandleScriptType3::SetGuid() {
  if (!P2Done) {
    GuideAtPad(1, false);
  } else if (!P1Done) {
    GuideAtPad(0, false);
  }
}

void CandleScriptType3::SetColor(Color color) {
  for (const Ref<SkinnedMeshRenderer>& r : skinnedsMeshRenderer) {
    if (r) r->material()->SetColor(color);
  }
}

std::vector<BendDrive> CandleScriptType3::Drives() const {
  return {{1, 0, false}, {2, 1, false}};
}

CW_REGISTER_COMPONENT(CandleScriptType3);

}  // namespace cw
