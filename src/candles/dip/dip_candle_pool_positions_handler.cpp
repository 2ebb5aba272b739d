/*
 * Steps through the course's pools, keeping currPool matched to currPoolIndex, and switches the
 * guide's hand on or off.
 */
#include "candles/dip/dip_candle_pool_positions_handler.h"

#include <utility>

#include "candles/dip/dip_candle_color_layer.h"
#include "hud/guide_script.h"

namespace cw {

void DipCandlePoolPositionsHandler::SetPools(std::vector<Ref<DipCandleColorLayer>> pools) {
  Pools = std::move(pools);
  currPoolIndex = 0;
  currPool = Pools.empty() ? Ref<DipCandleColorLayer>() : Pools.front();
}

void DipCandlePoolPositionsHandler::Advance() {
  ++currPoolIndex;
  // The index has already grown, so done() must be checked before it is used on the vector.
  currPool = done() ? Ref<DipCandleColorLayer>() : Pools[static_cast<std::size_t>(currPoolIndex)];
}

void DipCandlePoolPositionsHandler::ShowHand(bool on) {
  // Repeated calls with the same state do not reach the guide.
  if (handIsOn == on) return;
  handIsOn = on;
  if (GuideScript* guide = GuideScript::Instance()) guide->SetHoldHand(on);
}

CW_REGISTER_COMPONENT(DipCandlePoolPositionsHandler);

}  // namespace cw
