#pragma once
// Opens the store by itself once per installation: on the chosen level of the chosen day, as
// if the store button was tapped, without an interstitial.

#include <functional>

#include "meta/store/store_ui.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace cw {

class StoreAutoOpenerOnDay : public Component {
  CW_COMPONENT(StoreAutoOpenerOnDay)
 public:
  static constexpr const char* kOpenedKey = "hasOpenedBefore_StoreAutoOpen";

  int targetDay = 2;
  int targetLevelInDay = 1;
  Ref<StoreUI> storeUI;
  // The day a level number falls on (the level HUD's days bar provides it); without it no day
  // matches and the store never opens by itself.
  std::function<int(int)> dayOfLevel;

 protected:
  void Start() override;

 private:
  Routine OpenIfDue();
};

}  // namespace cw
