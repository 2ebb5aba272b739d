/*
 * Keeps the timing bar running until a tap, then drives the character's walk. The tap stops the
 * needle and sets _canMove; from then on Update passes the stopped ratio to the character each
 * frame until it reports the walk over, and then switches to the ended state. The bar's controller
 * is taken from the manager in InitState, so the manager must have it by then.
 */
#include "bonus/blowing/blowing_game_tap_timing_state.h"

#include "bonus/blowing/blowing_game_blowing_ended_state.h"
#include "bonus/blowing/blowing_game_manager.h"
#include "bonus/blowing/player_controller.h"
#include "bonus/timing/tap_timing_controller.h"
#include "bonus/timing/timing_bar_events.h"
#include "framework/input/input_manager.h"
#include "framework/ui/animated_ui_element.h"
#include "framework/ui/ui_manager.h"

namespace cw {
namespace {

constexpr const char* kRainbowBar = "rainbowBar";

qel::ui::AnimatedUIElement* RainbowBar() {
  // Checked first because Show and Hide are optional: without a UI manager the game runs on with
  // no bar element.
  if (qel::ui::UIManager::IsNull()) return nullptr;
  return qel::ui::UIManager::Instance().GetAnimatedUIElement(kRainbowBar);
}

}  // namespace

void BlowingGame_TapTimingState::InitState() {
  BlowingGameManager* gm = blowingGameManager();
  if (gm == nullptr) return;
  _tapTimingController = gm->tapTimingController;
  if (_tapTimingController) {
    _tapTimingController->isPlaying = true;
    _tapTimingController->IsAnimating = true;
  }
  if (auto* bar = RainbowBar()) bar->Show();
}

void BlowingGame_TapTimingState::ConnectSignals() {
  qel::input::InputManager::Instance();  // taps come from it
  qel::input::InputManager::Tap.Add(this, &BlowingGame_TapTimingState::OnTap);
}

void BlowingGame_TapTimingState::DisconnectSignals() {
  qel::input::InputManager::Tap.Remove(this, &BlowingGame_TapTimingState::OnTap);
}

void BlowingGame_TapTimingState::OnTap() {
  // Only the first tap counts, so TapOnTime is raised once and the picked ratio stays as it is.
  if (_canMove) return;
  TimingBarEvents::TapOnTime.Invoke();
  if (_tapTimingController) _tapTimingController->isPlaying = false;
  _canMove = true;
}

void BlowingGame_TapTimingState::Update() {
  if (!_canMove || ended_) return;
  PlayerController* player = playerController();
  BlowingGameManager* gm = blowingGameManager();
  if (player == nullptr || gm == nullptr || !_tapTimingController) return;
  // Called every frame because it also sets the walking speed: full while the candle still burns,
  // zero when it returns true.
  if (player->DoTapTimingMovement(_tapTimingController->currentRatio)) {
    // Set before the switch, so a further Update of this state cannot ask for it again.
    ended_ = true;
    gm->SetBehaviour<BlowingGame_BlowingEndedState>();
  }
}

void BlowingGame_TapTimingState::OnExit() {
  if (auto* bar = RainbowBar()) bar->Hide();
}

CW_REGISTER_COMPONENT(BlowingGame_TapTimingState);

}  // namespace cw
