#include "content/level_kinds.h"

#include "candles/shaping/shaping_kind.h"
#include "candles/waxmold/wax_mold_kind.h"

namespace cw::content {

void RegisterLevelKinds() {
  RegisterWaxMoldKind();
  RegisterCandleShapingKind();
}

}  // namespace cw::content
