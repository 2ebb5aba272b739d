#pragma once
// The candle-shaping level type: its definition for the level cycle (played in its own scene)
// and the scene itself.

namespace cw {

void RegisterCandleShapingKind();

}  // namespace cw
