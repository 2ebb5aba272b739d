/*
 * Connects the progress bar to the timing events for as long as it is subscribed: ratios set the
 * fill, and an on-time tap punches the needle's scale. Both overrides also call the base, whose
 * own subscriptions would otherwise be lost.
 */
#include "bonus/timing/tap_timing_bar.h"

#include "bonus/timing/timing_bar_events.h"
#include "platform/tween/tween.h"

namespace cw {

void TapTimingBar::SubscribeEvents() {
  ProgressBar::SubscribeEvents();
  TimingBarEvents::SetTapTimingUI.Add(this, &TapTimingBar::OnSetTapTimingUI);
  TimingBarEvents::TapOnTime.Add(this, &TapTimingBar::OnTapOnTime);
}

void TapTimingBar::UnsubscribeEvents() {
  ProgressBar::UnsubscribeEvents();
  TimingBarEvents::SetTapTimingUI.Remove(this, &TapTimingBar::OnSetTapTimingUI);
  TimingBarEvents::TapOnTime.Remove(this, &TapTimingBar::OnTapOnTime);
}

void TapTimingBar::OnSetTapTimingUI(float value) {
  SetRatio(value, 0);
}

void TapTimingBar::OnTapOnTime() {
  // The flag drops taps that come during a running punch; its completion opens the gate again.
  if (!handle || !_canMakeScaleAnim) return;
  _canMakeScaleAnim = false;
  Transform& needle = handle->transform();
  Tweens::Kill(needle);
  // Starting from scale 1 stops leftovers of a killed tween from building up.
  needle.SetLocalScale(Vec3(1.0f));
  Ref<TapTimingBar> self(this);
  DOPunchScale(needle, Vec3(0.5f), 0.1f, 5, 0.5f).OnComplete([self] {
    if (self) self->_canMakeScaleAnim = true;
  });
}

CW_REGISTER_COMPONENT(TapTimingBar);

}  // namespace cw
