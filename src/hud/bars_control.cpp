/*
 * Routes calls by bar type to one of three round bars, looked up in ProgressBarOf, while the dots
 * bar is reached through its own overload. A bar that is not assigned makes the call do nothing.
 * Start runs Reset, so the round bars stay hidden until SetProgressBar shows them.
 */
#include "hud/bars_control.h"

#include "platform/base/log.h"

namespace cw {

CW_REGISTER_COMPONENT(BarsControl);

RoundBarControl* BarsControl::ProgressBarOf(BarType type) const {
  switch (type) {
    case BarType::ProgressBar:
      return roundBar.get();
    case BarType::RunnerCandleBar:
      return runnerCandleBar.get();
    case BarType::ProgressBarWithStars:
      return roundBarControlWithStarsSystem.get();
    default:
      return nullptr;
  }
}

void BarsControl::SetProgressBar(BarType type, bool shown) {
  RoundBarControl* bar = ProgressBarOf(type);
  if (bar == nullptr) {
    // Null also stands for an unassigned bar or the wax colour type; both return without a
    // warning.
    if (type == BarType::DotsProgressBar) {
      Debug::LogWarning("BarsControl: the dots bar takes a number of dots");
    }
    return;
  }
  bar->gameObject().SetActive(shown);
  // Runs when hiding too, so old progress is not carried into the next showing.
  bar->InitTheBar(100.0f, true);
}

void BarsControl::SetProgressBar(BarType type, int dots) {
  if (type != BarType::DotsProgressBar) {
    Debug::LogWarning("BarsControl: only the dots bar takes a number of dots");
    return;
  }
  if (uiDotsBarControl) uiDotsBarControl->InitTheDotsBar(dots);
}

void BarsControl::SetValue(BarType type, float value) {
  if (RoundBarControl* bar = ProgressBarOf(type)) bar->SetCurrentTime(value);
}

std::optional<int> BarsControl::GetValue(BarType type) const {
  // An unassigned star bar gives none, which callers can tell apart from zero stars.
  if (type == BarType::ProgressBarWithStars && roundBarControlWithStarsSystem) {
    return roundBarControlWithStarsSystem->GetNumberOfStars();
  }
  return std::nullopt;
}

void BarsControl::Reset() {
  for (RoundBarControl* bar :
       {static_cast<RoundBarControl*>(roundBar.get()), runnerCandleBar.get(),
        static_cast<RoundBarControl*>(roundBarControlWithStarsSystem.get())}) {
    if (bar != nullptr) bar->gameObject().SetActive(false);
  }
  if (uiWaxColorBar) uiWaxColorBar->gameObject().SetActive(false);
}

}  // namespace cw
