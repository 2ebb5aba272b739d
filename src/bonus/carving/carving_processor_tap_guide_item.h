#pragma once
// The hand that shows the player to hold: shown when its side starts, put away
// when the side is done. It is the bonus scene's own hand object (the level HUD's
// guide stays behind with the regular game).

#include "bonus/carving/carving_processor_item.h"
#include "platform/core/ref.h"

namespace cw {

class CarvingProcessorTapGuideItem : public CarvingProcessorItem {
  CW_COMPONENT(CarvingProcessorTapGuideItem)

 public:
  CarvingProcessorTapGuideItem() = default;
  CarvingProcessorTapGuideItem(const CarvingProcessorTapGuideItem&) = default;

  Ref<GameObject> guide;

  void OnStart() override;
  void OnEnd() override;
};

}  // namespace cw
