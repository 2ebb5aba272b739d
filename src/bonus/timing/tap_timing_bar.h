#pragma once
// The bar of a tap-timing game: its fill and needle follow the controller's
// ratio; a tap on time punches the needle.

#include "framework/ui/progress_bar.h"
#include "platform/core/ref.h"

namespace cw {

class TapTimingBar : public qel::ui::ProgressBar {
  CW_COMPONENT(TapTimingBar)

 public:
  TapTimingBar() = default;
  TapTimingBar(const TapTimingBar&) = default;

  Ref<GameObject> handle;  // the needle

  void OnSetTapTimingUI(float value);
  void OnTapOnTime();

  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

 private:
  bool _canMakeScaleAnim = true;
};

}  // namespace cw
