/*
 * Shows the first-look camera and waits for one tap, which clears the screen and asks the manager
 * for the timing state with a delay of two seconds. Leaving this state starts the camera's flight
 * to the blowing view, which takes the same two seconds.
 */
#include "bonus/blowing/blowing_game_waiting_to_tap_state.h"

#include "bonus/blowing/blowing_game_manager.h"
#include "bonus/blowing/blowing_game_tap_timing_state.h"
#include "bonus/blowing/camera_blender.h"
#include "framework/camera/camera_manager.h"
#include "framework/events/ui_events.h"
#include "framework/input/input_manager.h"

namespace cw {

void BlowingGame_WaitingToTapState::OnEnter() {
  auto& cameras = qel::camera::CameraManager::Instance();
  // The camera is optional; a blend time of 0 makes it a cut.
  if (cameras.HasCamera(BlowingGameManager::kFirstLookCamera))
    cameras.ChangeCamera(BlowingGameManager::kFirstLookCamera, 0.0f);
}

void BlowingGame_WaitingToTapState::ConnectSignals() {
  qel::input::InputManager::Instance();  // taps come from it
  qel::input::InputManager::Tap.Add(this, &BlowingGame_WaitingToTapState::OnTap);
}

void BlowingGame_WaitingToTapState::DisconnectSignals() {
  qel::input::InputManager::Tap.Remove(this, &BlowingGame_WaitingToTapState::OnTap);
}

void BlowingGame_WaitingToTapState::OnTap() {
  // A second tap during the delay must not request the timing state again.
  if (tapped_) return;
  tapped_ = true;
  qel::events::ui::SetScreenEvent::Send(ScreenCode::None);
  if (BlowingGameManager* gm = blowingGameManager())
    gm->SetBehaviour<BlowingGame_TapTimingState>(2.0f);
}

void BlowingGame_WaitingToTapState::OnExit() {
  // The last argument, false, lets the camera turn gradually to the target's rotation instead of
  // facing the look point throughout.
  if (!CameraBlender::IsNull())
    CameraBlender::Instance().Blend(BlowingGameManager::kBlowingCamera, 2.0f, false);
}

CW_REGISTER_COMPONENT(BlowingGame_WaitingToTapState);

}  // namespace cw
