#pragma once
// A sprite guide on a carved side: fades in over a second when the side starts
// and out when it is done.

#include "bonus/carving/carving_processor_item.h"
#include "platform/core/ref.h"

namespace cw {

class SpriteRenderer;

class CarvingProcessorSpriteFader : public CarvingProcessorItem {
  CW_COMPONENT(CarvingProcessorSpriteFader)

 public:
  CarvingProcessorSpriteFader() = default;
  CarvingProcessorSpriteFader(const CarvingProcessorSpriteFader&) = default;

  Ref<SpriteRenderer> spriteRenderer;

  void OnStart() override;
  void OnEnd() override;
};

}  // namespace cw
