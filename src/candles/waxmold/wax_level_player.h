#pragma once
// The automatic player's hands for wax-mold levels: the wax level's own automatic player
// decides, and its pointer events reach the game as the automatic player's input, one per
// frame.

#include <memory>

#include "levelflow/level_player.h"

namespace cw {

std::unique_ptr<LevelPlayer> MakeWaxLevelPlayer();

}  // namespace cw
