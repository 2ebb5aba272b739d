#pragma once
// The fireworks bar offered at a course level's finish: it slides in with the level's
// handler subscribed, and the handler is taken back once a firework is chosen or when the
// level goes first.

#include "hud/bars_control.h"
#include "hud/ui_fireworks_bar.h"

namespace cw {

class Template;

template <class Owner>
class FireworksOffer {
 public:
  using Handler = void (Owner::*)(const Template*);

  // Shows the bar with `handler` of `owner` subscribed; false when there is no bar (the
  // level goes on without a firework).
  bool Open(Owner& owner, Handler handler) {
    BarsControl* bars = BarsControl::Instance();
    UiFireworksBar* bar = bars != nullptr ? bars->UIFireworksBar() : nullptr;
    if (bar == nullptr) return false;
    open_ = true;
    bar->onSetOptioEvent.Add(&owner, handler);
    bar->gameObject().SetActive(true);
    return true;
  }

  // Takes the handler back; `slideOut` also sends the bar away (after a choice).
  void Close(Owner& owner, Handler handler, bool slideOut) {
    if (!open_) return;
    open_ = false;
    // While the level is torn down the bars are not searched for again.
    BarsControl* bars = slideOut || !BarsControl::IsNull() ? BarsControl::Instance() : nullptr;
    UiFireworksBar* bar = bars != nullptr ? bars->UIFireworksBar() : nullptr;
    if (bar == nullptr) return;
    bar->onSetOptioEvent.Remove(&owner, handler);
    if (slideOut) bar->Exit();
  }

 private:
  bool open_ = false;
};

}  // namespace cw
