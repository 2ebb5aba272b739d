#include "content/level_kinds.h"

#include "candles/hotwater/hot_water_kind.h"
#include "candles/popit/popit_kind.h"
#include "candles/waxmold/wax_mold_kind.h"

namespace cw::content {

void RegisterLevelKinds() {
  RegisterWaxMoldKind();
  RegisterHotWaterKind();
  RegisterPopitKind();
}

}  // namespace cw::content
