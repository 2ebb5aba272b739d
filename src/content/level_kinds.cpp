/*
 * Makes the candle kinds known by calling each one's own register function; the shipped catalogue
 * walks the registered kinds to build its level order, so this must run first.
 */
#include "content/level_kinds.h"

#include "candles/dip/dip_candle_kind.h"
#include "candles/hotwater/hot_water_kind.h"
#include "candles/popit/popit_kind.h"
#include "candles/roll/roll_candle_kind.h"
#include "candles/runner/runner_candle_kind.h"
#include "candles/shaping/shaping_kind.h"
#include "candles/waxmold/wax_mold_kind.h"

namespace cw::content {

void RegisterLevelKinds() {
  RegisterWaxMoldKind();
  RegisterHotWaterKind();
  RegisterPopitKind();
  RegisterDipCandleKind();
  RegisterRunnerCandleKind();
  RegisterRollCandleKind();
  RegisterCandleShapingKind();
}

}  // namespace cw::content
