/*
 * Joins the wax level's automatic player and SandGameScript in one pouring player, handed out as a
 * LevelPlayer.
 */
#include "candles/waxmold/wax_level_player.h"

#include "candles/waxmold/sand_game_script.h"
#include "candles/waxmold/wax_auto_player.h"
#include "waxmold/pour_wax_level_player.h"

namespace cw {

std::unique_ptr<LevelPlayer> MakeWaxLevelPlayer() {
  return std::make_unique<PourWaxLevelPlayer<WaxAutoPlayer, SandGameScript>>();
}

}  // namespace cw
