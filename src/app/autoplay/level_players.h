#pragma once
// The automatic player's hands per level type: the kind's own player (its definition's
// factory) unless a test has put another in its place.

#include <memory>

#include "levelflow/level_player.h"
#include "levelflow/level_types.h"

namespace cw::app {

using cw::LevelPlayer;
using cw::LevelPlayerFactory;
using cw::PlayView;
using cw::PointerAction;

class LevelPlayers {
 public:
  // Plays `type` with `factory` instead of the kind's own player (tests).
  static void Register(LevelType type, LevelPlayerFactory factory);
  static void Unregister(LevelType type);
  // nullptr when neither a registered player nor the kind knows the type.
  static std::unique_ptr<LevelPlayer> Make(LevelType type);
};

}  // namespace cw::app
