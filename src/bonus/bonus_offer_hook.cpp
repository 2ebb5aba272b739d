/*
 * Installs a callback that gives the end screen for a level, or null without a coordinator or an
 * offer.
 */
#include "bonus/bonus_offer_hook.h"

#include "bonus/rv_games_creator.h"
#include "meta/endscreens/ui_end_level_screen.h"

namespace cw {

void InstallBonusOffer() {
  UiEndLevelScreen::bonusOffer = [](int level) -> IEndScreen* {
    if (RVGamesCreator::IsNull()) return nullptr;
    RVGamesCreator& creator = RVGamesCreator::Instance();
    if (!creator.HasRV(level)) return nullptr;
    // Set up for this level before the creator is handed back.
    creator.InitEndRVPopUp(level);
    return &creator;
  };
}

}  // namespace cw
