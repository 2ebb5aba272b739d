#include "content/level_kinds.h"

#include "candles/shaping/shaping_scene.h"
#include "candles/waxmold/wax_mold_kind.h"

namespace cw::content {

void RegisterLevelKinds() {
  RegisterWaxMoldKind();
  RegisterCandleShapingScene();
}

}  // namespace cw::content
