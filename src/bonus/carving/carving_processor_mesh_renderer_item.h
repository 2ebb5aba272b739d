#pragma once
// A guide drawn on the candle (the cut line): fades in while its side is carved
// and out when the side is done.

#include "bonus/carving/carving_processor_item.h"
#include "platform/core/ref.h"

namespace cw {

class Renderer;

class CarvingProcessorMeshRendererItem : public CarvingProcessorItem {
  CW_COMPONENT(CarvingProcessorMeshRendererItem)

 public:
  CarvingProcessorMeshRendererItem() = default;
  CarvingProcessorMeshRendererItem(const CarvingProcessorMeshRendererItem&) = default;

  Ref<Renderer> meshRenderer;  // this object's renderer when empty

  void OnStart() override;
  void OnEnd() override;

 private:
  void FadeTo(float alpha);
};

}  // namespace cw
