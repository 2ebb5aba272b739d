#pragma once
// The shaping game's hands for the level cycle's automatic player: the scene's own automatic
// player, its pointer events handed out one a frame.

#include <memory>

#include "levelflow/level_player.h"

namespace cw {

std::unique_ptr<LevelPlayer> MakeShapingLevelPlayer();

}  // namespace cw
