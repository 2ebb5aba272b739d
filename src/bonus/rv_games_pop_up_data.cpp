/*
 * Finds what the offer shows for a game by searching the list from the front.
 */
#include "bonus/rv_games_pop_up_data.h"

namespace cw {

const RVGamePopUpData* RVGamesPopUpData::Get(RVGameType type) const {
  for (const RVGamePopUpData& data : rvGamePopUpData) {
    if (data.rvGameType == type) return &data;
  }
  return nullptr;
}

}  // namespace cw
