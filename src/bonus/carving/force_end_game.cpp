/*
 * Shortens the candle's list of sides and ends the current one, so the candle finds none left.
 */
#include "bonus/carving/force_end_game.h"

#include "bonus/carving/carving_candle.h"
#include "bonus/carving/carving_side_processor.h"

namespace cw {

void ForceEndGame::Execute() {
  auto* candle = gameObject().GetComponent<CarvingCandle>();
  if (candle == nullptr || candle->carvingOver()) return;
  auto& sides = candle->carvingSideProcessors;
  // At index 1 of four sides, two are kept.
  const auto keep = static_cast<std::size_t>(candle->CurrentCarvingIndex) + 1;
  if (sides.size() > keep) sides.resize(keep);
  if (candle->CurrentSide) {
    candle->CurrentSide->MakeEnd();
  } else {
    // No side has started, so the candle itself is moved on.
    candle->OnEnded();
  }
}

CW_REGISTER_COMPONENT(ForceEndGame);

}  // namespace cw
