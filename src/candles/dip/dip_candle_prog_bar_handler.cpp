/*
 * Eases the shown bar value towards a clamped target each frame and passes it to the bars display;
 * callers set the target and Update does the moving.
 */
#include "candles/dip/dip_candle_prog_bar_handler.h"

#include <algorithm>

#include "hud/bars_control.h"
#include "platform/core/time.h"

namespace cw {

void DipCandleProgBarHandler::Awake() {
  SetInstance(this);
}

void DipCandleProgBarHandler::addPrecent(float toAdd) {
  SetTarget(endValue + toAdd);
}

void DipCandleProgBarHandler::SetTarget(float value) {
  endValue = std::clamp(value, 0.0f, 100.0f);
}

void DipCandleProgBarHandler::Update() {
  // The min and max below stop exactly on endValue, so this comparison holds once the bar arrives.
  if (!play || currBarValue == endValue) return;
  const float step = fillBarSpeed * Time::deltaTime();
  currBarValue = currBarValue < endValue ? std::min(endValue, currBarValue + step)
                                         : std::max(endValue, currBarValue - step);
  if (BarsControl* bars = BarsControl::Instance()) {
    bars->SetValue(BarsControl::BarType::ProgressBarWithStars, currBarValue);
  }
}

CW_REGISTER_COMPONENT(DipCandleProgBarHandler);

}  // namespace cw
