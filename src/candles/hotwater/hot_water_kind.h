#pragma once
// The hot-water level type as a level kind.

namespace cw {

void RegisterHotWaterKind();

}  // namespace cw
