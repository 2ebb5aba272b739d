/*
 * On entry, starts a routine that points the prize camera at the prize won, plays confetti and
 * then declares the game won, about three seconds in all. The prize comes from the character,
 * which knows the last candle it blew out.
 */
#include "bonus/blowing/blowing_game_blowing_ended_state.h"

#include "bonus/blowing/blowing_game_manager.h"
#include "bonus/blowing/player_controller.h"
#include "bonus/blowing/prize.h"
#include "bonus/bonus_confetti.h"
#include "framework/camera/camera_manager.h"
#include "platform/tween/tween.h"

namespace cw {

void BlowingGame_BlowingEndedState::OnEnter() {
  // On the manager, so the flight outlives this state's object.
  if (BlowingGameManager* gm = blowingGameManager()) gm->StartRoutine(ShowPrize());
}

Routine BlowingGame_BlowingEndedState::ShowPrize() {
  // After this line the routine works through gm alone and touches no member of the state, which
  // may be gone. gm is checked again after each wait.
  Ref<BlowingGameManager> gm(blowingGameManager());
  co_await Wait::Frames(1);
  if (!gm) co_return;
  Prize* prize = gm->playerController ? gm->playerController->CurrentPrize() : nullptr;
  if (prize != nullptr && gm->prizeCameraFollower) {
    DOMove(gm->prizeCameraFollower->transform(), prize->transform().position(), 1.0f)
        .SetEase(Ease::InOutSine);
  }
  auto& cameras = qel::camera::CameraManager::Instance();
  if (cameras.HasCamera(BlowingGameManager::kPrizeCamera))
    cameras.ChangeCamera(BlowingGameManager::kPrizeCamera, 1.0f);
  // As long as the follower's move and the camera change, so the confetti starts when the view
  // arrives.
  co_await Wait::Seconds(1.0f);
  if (!gm) co_return;
  PlayConfetti(gm->confetti.get());
  co_await Wait::Seconds(2.0f);
  if (gm) gm->Won();
}

CW_REGISTER_COMPONENT(BlowingGame_BlowingEndedState);

}  // namespace cw
