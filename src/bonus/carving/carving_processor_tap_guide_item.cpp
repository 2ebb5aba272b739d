/*
 * Switches the guide object on and off with its side; an unset guide is skipped.
 */
#include "bonus/carving/carving_processor_tap_guide_item.h"

namespace cw {

void CarvingProcessorTapGuideItem::OnStart() {
  if (guide) guide->SetActive(true);
}

void CarvingProcessorTapGuideItem::OnEnd() {
  if (guide) guide->SetActive(false);
}

CW_REGISTER_COMPONENT(CarvingProcessorTapGuideItem);

}  // namespace cw
