/*
 * Fades a guide's material over half a second, to full alpha on start and to zero on end.
 */
#include "bonus/carving/carving_processor_mesh_renderer_item.h"

#include "platform/render/material.h"
#include "platform/render/render_tweens.h"
#include "platform/render/renderer.h"

namespace cw {

void CarvingProcessorMeshRendererItem::OnStart() {
  FadeTo(1.0f);
}

void CarvingProcessorMeshRendererItem::OnEnd() {
  FadeTo(0.0f);
}

void CarvingProcessorMeshRendererItem::FadeTo(float alpha) {
  // The assigned renderer wins over the one on this object; with no renderer or no material
  // nothing fades.
  Renderer* renderer = meshRenderer ? meshRenderer.get() : gameObject().GetComponent<Renderer>();
  if (renderer == nullptr || !renderer->material()) return;
  DOFade(renderer->material(), alpha, 0.5f).SetTarget(*this);
}

CW_REGISTER_COMPONENT(CarvingProcessorMeshRendererItem);

}  // namespace cw
