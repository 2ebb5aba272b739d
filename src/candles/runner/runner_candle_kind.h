#pragma once
// The runner level kind: its courses, its own scene "RunnerCandle", its automatic player.

namespace cw {

void RegisterRunnerCandleKind();

}  // namespace cw
