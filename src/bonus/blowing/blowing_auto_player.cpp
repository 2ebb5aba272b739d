/*
 * Plays the blowing game through a simulated pointer. Before each tap it waits until the manager
 * is in the state that listens for it. The second tap is timed by asking the character which
 * candle the needle's current ratio would pick, the same lookup the game makes after the tap. Then
 * it waits for the walk to end and collects the reward.
 */
#include "bonus/blowing/blowing_auto_player.h"

#include <cmath>

#include "bonus/blowing/blowing_game_blowing_ended_state.h"
#include "bonus/blowing/blowing_game_manager.h"
#include "bonus/blowing/blowing_game_tap_timing_state.h"
#include "bonus/blowing/blowing_game_waiting_to_tap_state.h"
#include "bonus/blowing/player_controller.h"
#include "bonus/rv_games_creator.h"
#include "bonus/timing/tap_timing_controller.h"
#include "platform/core/screen.h"

namespace cw {

namespace {

// The game is in state S (or gone).
template <class S>
bool In(const Ref<BlowingGameManager>& game) {
  // A game that is gone counts as arrived, so a wait on it ends instead of hanging.
  return !game || dynamic_cast<S*>(game->CurrentBehaviour()) != nullptr;
}

}  // namespace

Routine BlowingAutoPlayer::Tap() {
  pointer_.Down(Vec2(Screen::width() * 0.5f, Screen::height() * 0.55f));
  // Press and release fall in different frames.
  co_await Wait::Frames(1);
  pointer_.Up();
  co_await Wait::Frames(1);
}

Routine BlowingAutoPlayer::Play() {
  Ref<BlowingGameManager> game(gameObject().GetComponent<BlowingGameManager>());
  if (!game || !game->playerController || !game->tapTimingController) co_return;
  co_await Wait::Until([&] { return In<BlowingGame_WaitingToTapState>(game); });
  co_await Wait::Seconds(0.8f);
  co_await StartRoutine(Tap());
  co_await Wait::Until([&] { return In<BlowingGame_TapTimingState>(game); });
  if (!game) co_return;
  Ref<PlayerController> player = game->playerController;
  Ref<TapTimingController> bar = game->tapTimingController;
  const int count = static_cast<int>(player->blowableCandles.size());
  int target = aim;
  // With five candles an even id aims at index 4 and an odd one at index 2.
  if (target < 0) target = RVGamesCreator::GetRvID() % 2 == 0 ? count - 1 : count / 2;
  co_await Wait::Seconds(1.0f);  // a person watches the needle swing once
  // Stops the bar when the needle points at the candle aimed at.
  auto onTarget = [&] {
    // A lost bar or character, or an empty row, also ends the wait.
    return !bar || !player || count == 0 || player->GetMoveTarget(bar->currentRatio) == target;
  };
  co_await Wait::Until(onTarget);
  co_await StartRoutine(Tap());
  co_await Wait::Until([&] { return In<BlowingGame_BlowingEndedState>(game); });
  co_await StartRoutine(CollectReward(pointer_, Ref<RVGameManagerBase>(game.get())));
  done_ = true;
}

CW_REGISTER_COMPONENT(BlowingAutoPlayer);

}  // namespace cw
