#pragma once
// The pop-it level type as a level kind.

namespace cw {

void RegisterPopitKind();

}  // namespace cw
