/*
 * Plays the carving game by watching its state: one press and release for each side until the
 * candle reports carvingOver(), then a wait for the manager's carvingEnded() before it collects.
 */
#include "bonus/carving/carving_auto_player.h"

#include "bonus/carving/carving_candle.h"
#include "bonus/carving/carving_side_processor.h"
#include "bonus/carving/rv_carving_game_manager.h"

namespace cw {

Routine CarvingAutoPlayer::Play() {
  Ref<RV_CarvingGameManager> game(gameObject().GetComponent<RV_CarvingGameManager>());
  if (!game || !game->carvingCandle) co_return;
  Ref<CarvingCandle> candle = game->carvingCandle;
  auto over = [&candle] { return !candle || candle->carvingOver(); };
  while (!over()) {
    // Also true when carving is over, so a candle that finishes or is destroyed meanwhile does not
    // leave the routine waiting.
    auto sideReady = [&candle, &over] {
      return over() || (candle->CurrentSide && candle->CurrentSide->IsPlaying);
    };
    co_await Wait::Until(sideReady);
    if (over()) break;
    Ref<CarvingSideProcessor> side = candle->CurrentSide;
    co_await Wait::Seconds(0.3f);  // a person sees the knife settle first
    // On the candle's middle, clear of the hint under it.
    pointer_.Down(ScreenPointOf(candle->transform().position() + Vec3(0.0f, 1.1f, 0.0f)));
    co_await Wait::Until([&side] { return !side || side->ended(); });
    pointer_.Up();
    co_await Wait::Frames(1);
  }
  co_await Wait::Until([&game] { return !game || game->carvingEnded(); });
  // On a fail level the manager never calls Won(), so nothing is collected and done_ stays false.
  if (!game || game->isFail) co_return;
  co_await StartRoutine(CollectReward(pointer_, Ref<RVGameManagerBase>(game.get())));
  done_ = true;
}

CW_REGISTER_COMPONENT(CarvingAutoPlayer);

}  // namespace cw
