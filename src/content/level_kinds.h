#pragma once
// The level kinds the game ships with.

namespace cw::content {

// Registers every shipped level kind (one line per kind in level_kinds.cpp). Idempotent.
void RegisterLevelKinds();

}  // namespace cw::content
