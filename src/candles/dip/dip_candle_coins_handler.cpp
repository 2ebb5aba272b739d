/*
 * Registers the singleton component that holds the course's coin count.
 */
#include "candles/dip/dip_candle_coins_handler.h"

namespace cw {

CW_REGISTER_COMPONENT(DipCandleCoinsHandler);

}  // namespace cw
