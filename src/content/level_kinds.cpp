#include "content/level_kinds.h"

#include "candles/waxmold/wax_mold_kind.h"

namespace cw::content {

void RegisterLevelKinds() {
  RegisterWaxMoldKind();
}

}  // namespace cw::content
