#pragma once
// The roll level kind: its courses, its own scene "RollCandle", its automatic player.

namespace cw {

void RegisterRollCandleKind();

}  // namespace cw
