#pragma once
// The dip level kind: its courses, its own scene "DipCandle", its automatic player.

namespace cw {

void RegisterDipCandleKind();

}  // namespace cw
