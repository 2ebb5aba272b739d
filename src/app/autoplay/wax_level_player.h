#pragma once
// The automatic player's hands for wax-mold levels: the wax level's own automatic player
// decides, and its pointer events reach the game as the automatic player's input, one per
// frame.

namespace cw::app {

// Registers the wax-mold player for LevelType::WaxMoldCandle.
void RegisterWaxLevelPlayer();

}  // namespace cw::app
