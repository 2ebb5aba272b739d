/*
 * Ends the current side through MakeEnd, which works at any progress, so the candle moves on as
 * after normal carving.
 */
#include "bonus/carving/force_end_current_side_button_listener.h"

#include "bonus/carving/carving_candle.h"
#include "bonus/carving/carving_side_processor.h"

namespace cw {

void ForceEndCurrentSideButtonListener::Execute() {
  auto* candle = gameObject().GetComponent<CarvingCandle>();
  if (candle != nullptr && candle->CurrentSide) candle->CurrentSide->MakeEnd();
}

CW_REGISTER_COMPONENT(ForceEndCurrentSideButtonListener);

}  // namespace cw
