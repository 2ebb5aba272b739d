/*
 * Moves a ratio up and down while playing and sends it out through the timing events. Taps arrive
 * from the input manager between OnEnable and OnDisable and only record their time; the next Swing
 * reads that time to choose its speed. The bar itself is found by name in the UI manager, and
 * showing or hiding it does nothing when it isn't there.
 */
#include "bonus/timing/tap_timing_controller.h"

#include "bonus/timing/timing_bar_events.h"
#include "framework/input/input_manager.h"
#include "framework/ui/animated_ui_element.h"
#include "framework/ui/ui_manager.h"
#include "platform/core/time.h"

namespace cw {
namespace {

constexpr const char* kTimingBarElement = "tapTimingBlowingGame";

qel::ui::AnimatedUIElement* TimingBarElement() {
  if (qel::ui::UIManager::IsNull()) return nullptr;
  return qel::ui::UIManager::Instance().GetAnimatedUIElement(kTimingBarElement);
}

}  // namespace

void TapTimingController::OnEnable() {
  qel::input::InputManager::Instance();  // taps come from it
  qel::input::InputManager::Tap.Add(this, &TapTimingController::OnTap);
}

void TapTimingController::OnDisable() {
  qel::input::InputManager::Tap.Remove(this, &TapTimingController::OnTap);
}

void TapTimingController::Update() {
  if (isPlaying) Swing(Time::deltaTime());
}

void TapTimingController::Swing(float deltaTime) {
  // A negative time means that no tap has come yet.
  const bool justTapped = _lastTapTime >= 0.0f && Time::time() - _lastTapTime < 0.1f;
  speedMultiplier = justTapped ? 0.6f : 1.0f;
  // At animationSpeed 1, a frame of 0.02 s moves the ratio by 0.02, or by 0.012 just after a tap.
  const float step = deltaTime * animationSpeed * speedMultiplier;
  if (isGoingUp) {
    currentRatio += step;
    // The ratio is not clamped: 0.99 plus 0.02 is sent as 1.01, and the next equal step brings it
    // back to 0.99.
    if (currentRatio > 1.0f) isGoingUp = false;
  } else {
    currentRatio -= step;
    if (currentRatio < 0.0f) {
      isGoingUp = true;
      if (!IsAnimating) return;
    }
  }
  TimingBarEvents::SetTapTimingUI.Invoke(currentRatio);
}

void TapTimingController::OnTap() {
  _lastTapTime = Time::time();
}

int TapTimingController::GetTapIndex() const {
  int below = 0;
  // The comparison is strict and needs no sorted list: with 0.3, 0.6 and 0.9, a needle at 0.7
  // gives 2, and at exactly 0.6 gives 1.
  for (float r : requiredRatios) below += r < currentRatio ? 1 : 0;
  return below;
}

void TapTimingController::OnCurrentValueChangedFromEditor() const {
  TimingBarEvents::SetTapTimingUI.Invoke(currentRatio);
}

void TapTimingController::ShowTimingBar() {
  if (auto* bar = TimingBarElement()) bar->Show();
}

void TapTimingController::HideTimingBar() {
  if (auto* bar = TimingBarElement()) bar->Hide();
}

CW_REGISTER_COMPONENT(TapTimingController);

}  // namespace cw
